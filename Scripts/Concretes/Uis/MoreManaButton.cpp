/*
 * Prices the next mana level and, once paid, raises the level before filling the pool. No
 * controller or no further upgrade means no price.
 */
#include "Scripts/Concretes/Uis/MoreManaButton.h"

namespace Quillbarrow::Uis {

std::optional<int> MoreManaButton::CurrentPrice() const {
    if (!_playerController || !_playerController->CanManaUpgradeable()) {
        return std::nullopt;
    }
    return PriceAt(_prices, _playerController->ManaLevel() + 1);
}

void MoreManaButton::OnPaid(int /*price*/) {
    _playerController->IncreaseManaLevel();
    _playerController->SetManaToFull();
}

}  // namespace Quillbarrow::Uis
