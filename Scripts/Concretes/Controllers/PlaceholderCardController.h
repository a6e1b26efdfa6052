#pragma once

#include "Scripts/Concretes/Controllers/CardController.h"

namespace Quillbarrow::Controllers {

// The card a kind gets when its template name is unknown: it keeps the picture its template
// gave it (the missing-sprite square) and its pop does nothing but remove it.
class PlaceholderCardController final : public CardController {
protected:
    void AnimationOrSprite() override {}
    Engine::Task<> HandleOnProcessCompleted() override;
};

}  // namespace Quillbarrow::Controllers
