/*
 * Runs one shop click step with the tutorial's shared finger. Starting it prepares the buttons,
 * hooks the target and places the finger; each tick places the finger again and blinks it. The
 * click leads to ProcessCompleted, which unhooks, hides the finger and releases the buttons before
 * the base class completes.
 */
#include "Scripts/Concretes/Tutorials/BaseShopButtonTutorial.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Concretes/Tutorials/FingerPointer.h"

namespace Quillbarrow::Tutorials {

void BaseShopButtonTutorial::StartProcess() {
    PrepareButtons();
    if (Engine::Button* button = _button ? _button->GetButton() : nullptr) {
        RemoveHandler();
        _listener = button->OnClick().AddListener([this] { HandleFightButtonClicked(); });
    }
    _blink.Reset();
    _tutorial.SetFingerSprite(false);
    // Placed before it is shown, so the finger does not appear where an earlier step left it.
    PlaceFinger();
    _tutorial.SetFingerActive(true);
}

void BaseShopButtonTutorial::Tick() {
    const Engine::GameObject* finger = _tutorial.FingerTransform();
    // While the finger is hidden, the blink's time stands still as well.
    if (!finger || !finger->ActiveInHierarchy()) {
        return;
    }
    PlaceFinger();
    if (_blink.Tick(_time.DeltaTime(), true)) {
        _tutorial.SetFingerSprite(_blink.IsUpdated());
    }
}

void BaseShopButtonTutorial::ProcessCompleted() {
    if (IsDone()) {
        return;
    }
    RemoveHandler();
    _tutorial.SetFingerActive(false);
    ReleaseButtons();
    BaseWaveTutorial::ProcessCompleted();
}

void BaseShopButtonTutorial::SetButtonInteractable(bool interactable) const {
    if (Engine::Button* button = _button ? _button->GetButton() : nullptr) {
        button->SetInteractable(interactable);
    }
}

void BaseShopButtonTutorial::HandleFightButtonClicked() {
    ProcessCompleted();
}

// The token is cleared even when the button is already gone, which makes a repeated call harmless.
void BaseShopButtonTutorial::RemoveHandler() {
    if (!_listener.IsValid()) {
        return;
    }
    if (Engine::Button* button = _button ? _button->GetButton() : nullptr) {
        button->OnClick().RemoveListener(_listener);
    }
    _listener = {};
}

// Without a finger, button, rectangle or camera the finger stays where it was.
void BaseShopButtonTutorial::PlaceFinger() const {
    Engine::GameObject* finger = _tutorial.FingerTransform();
    const Engine::Button* button = _button ? _button->GetButton() : nullptr;
    if (!finger || !button) {
        return;
    }
    Engine::Float3 centre;
    if (FingerPointer::WorldCentre(_camera.Get(), button->GetComponent<Engine::RectTransform>(),
                                   centre)) {
        finger->GetTransform().SetPosition(FingerPointer::Above(centre));
    }
}

}  // namespace Quillbarrow::Tutorials
