/*
 * Sells one upgrade: a balance change starts a delayed check that may unlock the button, and a
 * click reads the price afresh, takes the coins, hands over to OnPaid and refreshes the text. The
 * checks and the coin subscription are tied together by the _watch counter, which ReleaseCoinWatch
 * raises. The container has to be set before OnEnable, or no coins are watched until SetEvent runs
 * again.
 */
#include "Scripts/Abstracts/Uis/BaseShopButton.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Abstracts::Uis {

void BaseShopButton::Awake() {
    BaseButton::Awake();
    if (Engine::Image* face = GetComponent<Engine::Image>()) {
        _face = face;
        _faceColor = face->Color();
    }
}

void BaseShopButton::Start() {
    SetCardData();
}

void BaseShopButton::LateUpdate() {
    Engine::Image* face = _face.Get();
    if (!face || !_button) {
        return;
    }
    const bool clickable = _button->Interactable();
    // Starting from the colour saved in Awake keeps the dimming from building up frame after
    // frame: a channel of 0.8 shows as 0.36 while locked.
    Engine::Color color = _faceColor;
    if (!clickable) {
        color = {color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, color.a};
    }
    face->SetColor(color);
}

void BaseShopButton::OnEnable() {
    BaseButton::OnEnable();
    SetEvent();
}

void BaseShopButton::OnDisable() {
    BaseButton::OnDisable();
    ReleaseCoinWatch();
}

void BaseShopButton::OnDestroy() {
    ReleaseCoinWatch();
}

void BaseShopButton::SetCardData() {
    const std::optional<int> price = CurrentPrice();
    Engine::Text* text = _priceText.Get();
    if (price) {
        if (text) {
            text->SetText(std::to_string(*price));
        }
        return;
    }
    ReleaseCoinWatch();
    if (text) {
        text->SetText(MaxText);
    }
    if (_button) {
        _button->SetInteractable(false);
    }
}

void BaseShopButton::SetEvent() {
    ReleaseCoinWatch();
    if (!_playerDataContainer) {
        return;
    }
    _disposableBag = _playerDataContainer->InGameCoin().Subscribe(
        [this](int balance) { Engine::Forget(CheckButtonAsync(balance), "CheckButtonAsync"); });
}

void BaseShopButton::SetTutorial() {
    ReleaseCoinWatch();
}

void BaseShopButton::ReleaseCoinWatch() {
    _disposableBag.Dispose();
    // Raising the counter ends the checks already waiting, which disposing of the subscription
    // alone would not do here.
    ++_watch;
}

Engine::Task<> BaseShopButton::CheckButtonAsync(int currentPrice) {
    if (_button) {
        _button->SetInteractable(false);
    }
    // Remembered before the wait: if it was 3 and SetTutorial ran meanwhile, _watch is 4 and the
    // check leaves the button alone.
    const int watch = _watch;
    co_await Engine::Delay(CheckDelayMilliseconds);
    if (watch != _watch) {
        co_return;
    }
    const std::optional<int> price = CurrentPrice();
    if (_button && price && CanPurchase()) {
        // currentPrice holds the coin balance: 50 against a price of 50 unlocks the button, 49
        // keeps it locked.
        _button->SetInteractable(currentPrice >= *price);
    }
}

// With three prices, indexes 0 to 2 return a price, while -1 and 3 return none.
std::optional<int> BaseShopButton::PriceAt(const std::vector<int>& prices, int index) const {
    if (index >= 0 && index < static_cast<int>(prices.size())) {
        return prices[static_cast<std::size_t>(index)];
    }
    if (!_isMissingPriceReported) {
        _isMissingPriceReported = true;
        Engine::Log::Warning("Shop button \"" + Owner().Name() + "\": _prices has no entry " +
                             std::to_string(index) + "; it shows \"MAX\".");
    }
    return std::nullopt;
}

void BaseShopButton::HandleOnButtonClicked() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
    const std::optional<int> price = CurrentPrice();
    if (!price || !CanPurchase() || !_playerDataContainer) {
        return;
    }
    // Nothing is granted when the coins are refused. SetCardData follows OnPaid so that it reads
    // the price as the upgrade leaves it.
    if (_playerDataContainer->DecreaseInGameCoin(*price)) {
        OnPaid(*price);
        SetCardData();
    }
}

}  // namespace Quillbarrow::Abstracts::Uis
