/*
 * Animates the coin text from the number it shows to the new balance. Each balance passes through
 * BeginCount, which stops the old run and starts a count, and EndSequence, which adds the callback
 * that writes the exact value. The count runs beside the sequence, not inside it, so KillRunning
 * has to stop both.
 */
#include "Scripts/Concretes/Uis/InGameCoinDisplay.h"

#include <charconv>
#include <memory>

#include "Engine/Tween/Tweens.h"

namespace Quillbarrow::Uis {

void InGameCoinDisplay::AttachEventProcess() {
    _disposableBag.Dispose();
    _disposableBag.Add(_playerDataContainer->InGameCoin().Subscribe(
        [this](int value) { InsideAttachEventProcess(value); }));
}

void InGameCoinDisplay::OnDisable() {
    BaseCurrencyDisplay::OnDisable();
    KillRunning();
}

void InGameCoinDisplay::InsideAttachEventProcess(int value) {
    BeginCount(value);
    EndSequence(value);
}

int InGameCoinDisplay::BeginCount(int value) {
    KillRunning();
    // Read from the text, so an interrupted count goes on smoothly: stopped at 150 on its way to
    // 200, a new balance of 120 counts down from 150.
    const int start = ShownNumber();
    _currentSequence = Engine::Tweens::NewSequence();
    _currentSequence.BindTo(Lifetime());
    StartCount(start, value);
    return start;
}

void InGameCoinDisplay::EndSequence(int value) {
    _currentSequence.AppendCallback([this, value] { AppendCallback(value); });
}

void InGameCoinDisplay::AppendCallback(int value) {
    Show(value);
}

void InGameCoinDisplay::KillRunning() {
    _currentTween.Kill();
    _currentSequence.Kill();
}

int InGameCoinDisplay::ShownNumber() const {
    const Engine::Text* text = _displayText.Get();
    if (!text) {
        return 0;
    }
    const std::string& shown = text->GetText();
    int number = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
    // The whole text must parse: "150" gives 150, while "150x" or an empty text gives 0.
    return error == std::errc() && end == shown.data() + shown.size() ? number : 0;
}

void InGameCoinDisplay::StartCount(int start, int value) {
    // Shared by the tween's callbacks, which run after this function has returned; a plain local
    // would be gone by then.
    auto current = std::make_shared<int>(start);
    _currentTween =
        Engine::Tweens::To<int>([current] { return *current; },
                                [current](int step) { *current = step; }, value, CountSeconds)
            .BindTo(Lifetime())
            .OnUpdate([this, current] { Show(*current); });
}

}  // namespace Quillbarrow::Uis
