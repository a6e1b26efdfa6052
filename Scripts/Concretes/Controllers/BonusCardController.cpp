#include "Scripts/Concretes/Controllers/BonusCardController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Async/Async.h"

namespace Quillbarrow::Controllers {

void BonusCardController::SetSoldierDataToCard() {
    CardController::SetSoldierDataToCard();
    if (SoldierDataContainer()) {
        // A whole percent: the float's last bits never show.
        char text[24];
        std::snprintf(text, sizeof text, "%%%ld", std::lround(Stats().Damage * 100.0f));
        SetInfoText(text);
    }
}

void BonusCardController::UpOrderSprites() {
    CardController::UpOrderSprites();
    BonusValue += Stats().Damage;
}

void BonusCardController::DownOrderSprites() {
    CardController::DownOrderSprites();
    // A reset of another chain may already have taken this card's share away.
    BonusValue = std::max(0.0f, BonusValue - Stats().Damage);
}

Engine::Task<> BonusCardController::HandleOnProcessCompleted() {
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
