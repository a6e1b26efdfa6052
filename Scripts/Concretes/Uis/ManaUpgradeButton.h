#pragma once

#include <vector>

#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Uis/BaseShopButton.h"

namespace Quillbarrow::Uis {

// Which of the player's mana upgrades a button sells.
enum class ManaUpgrade {
    Capacity,  // more mana, and the pool filled
    Speed,     // faster regeneration
};

// Sells the next level of one mana upgrade. _prices holds an entry per level; the first level
// is never bought.
template <ManaUpgrade Kind>
class ManaUpgradeButton final : public Abstracts::Uis::BaseShopButton {
public:
    explicit ManaUpgradeButton(std::vector<int> prices = {}) : _prices(std::move(prices)) {}

    void Constructor(Abstracts::Controllers::IPlayerController& playerController,
                     Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer) {
        _playerController = &playerController;
        SetPlayerDataContainer(playerDataContainer);
    }
    void Inject(Engine::Injector& injector) override {
        BaseButton::Inject(injector);
        injector.Invoke(*this, &ManaUpgradeButton::Constructor);
    }

    [[nodiscard]] std::optional<int> CurrentPrice() const override;

protected:
    void OnPaid(int price) override;

private:
    std::vector<int> _prices;
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
};

using MoreManaButton = ManaUpgradeButton<ManaUpgrade::Capacity>;
using ManaSpeedButton = ManaUpgradeButton<ManaUpgrade::Speed>;

extern template class ManaUpgradeButton<ManaUpgrade::Capacity>;
extern template class ManaUpgradeButton<ManaUpgrade::Speed>;

}  // namespace Quillbarrow::Uis
