#pragma once

#include "Scripts/Concretes/Controllers/CardController.h"

namespace Quillbarrow::Controllers {

// A card that shows its kind's picture and fires nothing.
class PassiveCardController : public CardController {
protected:
    void AnimationOrSprite() override { ShowKindSprite(); }
};

}  // namespace Quillbarrow::Controllers
