#pragma once

#include "Scripts/Concretes/Controllers/PassiveCardController.h"

namespace Quillbarrow::Controllers {

// Raises the damage multiplier of the chain it is in while it is highlighted.
class BonusCardController final : public PassiveCardController {
public:
    // The multiplier addend of the chain being drawn; the chain input resets it after each chain.
    static inline float BonusValue = 0.0f;

    void SetSoldierDataToCard() override;
    void UpOrderSprites() override;
    void DownOrderSprites() override;

protected:
    Engine::Task<> HandleOnProcessCompleted() override;
};

}  // namespace Quillbarrow::Controllers
