#pragma once

namespace Quillbarrow::Components::Generals {

// The destroy-all flag: true once the battle has stopped and the entity is to be cleared.
struct DestroyStateAllData {
    bool Value = false;
};

}  // namespace Quillbarrow::Components::Generals
