#pragma once

#include <vector>

#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Uis/BaseShopButton.h"

namespace Quillbarrow::Uis {

// Sells the next ring of board cells: _prices at the ring's inset (1 first, then 0). The purchase
// is held from the click until the ring is unlocked, so a second click pays nothing.
class ExtraNodeBuyingButton final : public Abstracts::Uis::BaseShopButton {
public:
    explicit ExtraNodeBuyingButton(std::vector<int> prices = {}) : _prices(std::move(prices)) {}

    void Constructor(Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
                     Abstracts::Services::IGridService& gridService) {
        SetPlayerDataContainer(playerDataContainer);
        _gridService = &gridService;
    }
    void Inject(Engine::Injector& injector) override {
        BaseButton::Inject(injector);
        injector.Invoke(*this, &ExtraNodeBuyingButton::Constructor);
    }

    [[nodiscard]] std::optional<int> CurrentPrice() const override;
    [[nodiscard]] bool IsBuying() const { return _isBuying; }

protected:
    [[nodiscard]] bool CanPurchase() const override;
    void OnPaid(int price) override;

private:
    // Bound to this button.
    Engine::Task<> BuyAsync();

    std::vector<int> _prices;
    Abstracts::Services::IGridService* _gridService = nullptr;
    bool _isBuying = false;
};

}  // namespace Quillbarrow::Uis
