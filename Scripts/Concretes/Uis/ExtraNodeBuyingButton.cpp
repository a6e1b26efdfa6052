/*
 * Prices, sells and unlocks the next ring of board cells. OnPaid locks the button and starts
 * BuyAsync, which waits for the grid service and then refreshes the card. _isBuying links the two
 * and makes CanPurchase refuse meanwhile.
 */
#include "Scripts/Concretes/Uis/ExtraNodeBuyingButton.h"

#include "Engine/Async/Async.h"

namespace Quillbarrow::Uis {

std::optional<int> ExtraNodeBuyingButton::CurrentPrice() const {
    if (!_gridService || !_gridService->CanBuyNode()) {
        return std::nullopt;
    }
    return PriceAt(_prices, _gridService->NodeBuyingIndex());
}

bool ExtraNodeBuyingButton::CanPurchase() const {
    return !_isBuying && _gridService && _gridService->CanBuyNode();
}

void ExtraNodeBuyingButton::OnPaid(int /*price*/) {
    _isBuying = true;
    if (_button) {
        _button->SetInteractable(false);
    }
    Engine::Forget(BuyAsync(), "ExtraNodeBuyingButton.BuyAsync");
}

Engine::Task<> ExtraNodeBuyingButton::BuyAsync() {
    co_await _gridService->BuyingNodeProcess();
    // Cleared before the card is refreshed, so CanPurchase goes by the grid again from here on.
    _isBuying = false;
    SetCardData();
    if (_playerDataContainer) {
        // The unlock may have ended a lockout without a coin change: check the balance again.
        Engine::Forget(CheckButtonAsync(_playerDataContainer->InGameCoin().Value()),
                       "CheckButtonAsync");
    }
}

}  // namespace Quillbarrow::Uis
