#pragma once

#include "Scripts/Concretes/Controllers/CardController.h"

namespace Quillbarrow::Controllers {

// A soldier or hero card: its pop fires a projectile up the field.
class DamageableCardController final : public CardController {
protected:
    void AnimationOrSprite() override {
        ShowKindSprite();
        PlayKindAnimation();
    }
    Engine::Task<> HandleOnProcessCompleted() override;
};

}  // namespace Quillbarrow::Controllers
