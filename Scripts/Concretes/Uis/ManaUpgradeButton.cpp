/*
 * One template serves two shop buttons: Kind picks which of the player's checks, levels and
 * increases apply, while the pricing path is shared.
 */
#include "Scripts/Concretes/Uis/ManaUpgradeButton.h"

namespace Quillbarrow::Uis {

template <ManaUpgrade Kind>
std::optional<int> ManaUpgradeButton<Kind>::CurrentPrice() const {
    if (!_playerController) {
        return std::nullopt;
    }
    const bool isCapacity = Kind == ManaUpgrade::Capacity;
    const bool upgradeable = isCapacity ? _playerController->CanManaUpgradeable()
                                        : _playerController->CanManaSpeedUpgradeable();
    if (!upgradeable) {
        return std::nullopt;
    }
    const int level =
        isCapacity ? _playerController->ManaLevel() : _playerController->ManaSpeedLevel();
    // The level for sale is the one after the current: at level 2, PriceAt is asked for level 3.
    return PriceAt(_prices, level + 1);
}

template <ManaUpgrade Kind>
void ManaUpgradeButton<Kind>::OnPaid(int /*price*/) {
    if constexpr (Kind == ManaUpgrade::Capacity) {
        _playerController->IncreaseManaLevel();
        // Filled after the level has risen, so that the fill sees the new level.
        _playerController->SetManaToFull();
    } else {
        _playerController->IncreaseManaSpeedLevel();
    }
}

// The member definitions live in this source file, so both kinds are instantiated here to satisfy
// the header's extern declarations.
template class ManaUpgradeButton<ManaUpgrade::Capacity>;
template class ManaUpgradeButton<ManaUpgrade::Speed>;

}  // namespace Quillbarrow::Uis
