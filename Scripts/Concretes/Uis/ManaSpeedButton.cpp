/*
 * Prices and applies the next mana speed level through the player controller.
 */
#include "Scripts/Concretes/Uis/ManaSpeedButton.h"

namespace Quillbarrow::Uis {

std::optional<int> ManaSpeedButton::CurrentPrice() const {
    if (!_playerController || !_playerController->CanManaSpeedUpgradeable()) {
        return std::nullopt;
    }
    // Looks up the level being bought: at level 0 it asks for index 1.
    return PriceAt(_prices, _playerController->ManaSpeedLevel() + 1);
}

void ManaSpeedButton::OnPaid(int /*price*/) {
    _playerController->IncreaseManaSpeedLevel();
}

}  // namespace Quillbarrow::Uis
