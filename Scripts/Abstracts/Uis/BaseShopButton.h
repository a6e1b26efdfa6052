#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Abstracts::Uis {

// A shop button that sells one upgrade for in-battle coins. Its text shows the next level's
// price, or "MAX" when nothing is left to buy. While it watches the coins, every change of the
// balance locks it for 1000 ms and then lets it be clicked exactly when the balance covers the
// price. A check dies with the button, and with the watch it was started under, so a button the
// tutorial has locked stays locked.
class BaseShopButton : public BaseButton {
public:
    static constexpr int CheckDelayMilliseconds = 1000;
    static constexpr const char* MaxText = "MAX";

    void SetPriceText(Engine::Text& text) { _priceText = &text; }
    [[nodiscard]] Engine::Text* PriceText() const { return _priceText.Get(); }

    // The price text, or "MAX" with the button locked and the coins no longer watched.
    void SetCardData();
    // Watches the coins again; the current balance starts a check at once.
    void SetEvent();
    // Stops watching the coins: the button keeps whatever state it is given.
    void SetTutorial();
    // The coin check for a new balance.
    Engine::Task<> CheckButtonAsync(int currentPrice);

    // The next level's price; none when nothing is left to buy.
    [[nodiscard]] virtual std::optional<int> CurrentPrice() const = 0;

protected:
    void SetPlayerDataContainer(DataContainers::IPlayerDataContainer& playerDataContainer) {
        _playerDataContainer = &playerDataContainer;
    }
    // The price of a level from an authored table; none past its end, reported once.
    [[nodiscard]] std::optional<int> PriceAt(const std::vector<int>& prices, int index) const;
    // Whether a purchase may start now (the ring button waits for its unlock).
    [[nodiscard]] virtual bool CanPurchase() const { return true; }
    // The upgrade, once paid.
    virtual void OnPaid(int price) = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleOnButtonClicked() override;

    DataContainers::IPlayerDataContainer* _playerDataContainer = nullptr;

private:
    void ReleaseCoinWatch();

    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Image> _face;  // dimmed while the button cannot be clicked
    Engine::Color _faceColor;
    Engine::Subscription _disposableBag;  // the watch of InGameCoin
    int _watch = 0;  // counts the watches ended; a check of an ended watch applies nothing
    mutable bool _isMissingPriceReported = false;
};

}  // namespace Quillbarrow::Abstracts::Uis
