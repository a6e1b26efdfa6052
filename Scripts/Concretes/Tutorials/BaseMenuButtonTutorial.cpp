/*
 * Runs one menu click step: starting it hooks the button and shows the finger, ticks swap the
 * finger's sprite, and the click ends it through ProcessCompleted. The listener token links these
 * stages, as completion and destruction both unhook through it.
 */
#include "Scripts/Concretes/Tutorials/BaseMenuButtonTutorial.h"

namespace Quillbarrow::Tutorials {

void BaseMenuButtonTutorial::StartProcess() {
    PrepareButtons();
    if (Engine::Button* button = _button.Get()) {
        // On a repeated start the old handler must go first, or its token would be overwritten and
        // it could no longer be removed.
        RemoveHandler();
        _listener = button->OnClick().AddListener([this] { ProcessCompleted(); });
    }
    _blink.Reset();
    SetFingerSprite(false);
    SetFingerActive(true);
}

void BaseMenuButtonTutorial::Tick() {
    const bool shown = _finger && _finger->ActiveInHierarchy();
    if (_blink.Tick(_time.DeltaTime(), shown)) {
        SetFingerSprite(_blink.IsUpdated());
    }
}

void BaseMenuButtonTutorial::ProcessCompleted() {
    // A second call must not release the buttons again.
    if (IsDone()) {
        return;
    }
    RemoveHandler();
    SetFingerActive(false);
    ReleaseButtons();
    BaseWaveTutorial::ProcessCompleted();
}

// The handler captures this step, so it must be gone before the step is destroyed.
void BaseMenuButtonTutorial::RemoveHandler() {
    if (Engine::Button* button = _button.Get(); button && _listener.IsValid()) {
        button->OnClick().RemoveListener(_listener);
    }
    _listener = {};
}

void BaseMenuButtonTutorial::SetFingerActive(bool active) const {
    if (Engine::GameObject* finger = _finger.Get()) {
        finger->SetActive(active);
    }
}

void BaseMenuButtonTutorial::SetFingerSprite(bool first) const {
    const Engine::Sprite& sprite = first ? _tutorial.Finger1() : _tutorial.Finger2();
    if (Engine::Image* image = _fingerImage.Get(); image && sprite.IsValid()) {
        image->SetSprite(sprite);
    }
}

}  // namespace Quillbarrow::Tutorials
