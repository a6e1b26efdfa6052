#pragma once

namespace Quillbarrow::Models {

// One authored step of a menu tutorial: the first flag set, in the builder's order, picks it.
struct MenuInfoModel {
    bool IsBattleButton = false;
    bool IsOpenCardLock = false;
    bool IsSelectHero = false;
    bool IsBattlePageButton = false;
};

}  // namespace Quillbarrow::Models
