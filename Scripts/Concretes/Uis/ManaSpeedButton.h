#pragma once

#include <vector>

#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Uis/BaseShopButton.h"

namespace Quillbarrow::Uis {

// Sells the next mana regeneration speed. _prices holds an entry per speed level; the
// first level is never bought.
class ManaSpeedButton final : public Abstracts::Uis::BaseShopButton {
public:
    explicit ManaSpeedButton(std::vector<int> prices = {}) : _prices(std::move(prices)) {}

    void Constructor(Abstracts::Controllers::IPlayerController& playerController,
                     Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer) {
        _playerController = &playerController;
        SetPlayerDataContainer(playerDataContainer);
    }
    void Inject(Engine::Injector& injector) override {
        BaseButton::Inject(injector);
        injector.Invoke(*this, &ManaSpeedButton::Constructor);
    }

    [[nodiscard]] std::optional<int> CurrentPrice() const override;

protected:
    void OnPaid(int price) override;

private:
    std::vector<int> _prices;
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
};

}  // namespace Quillbarrow::Uis
