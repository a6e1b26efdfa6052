/*
 * Routes clicks through a reactive value: its subscription, made in Start, begins the knob slide,
 * and the slide's end swaps the background and calls OnProcess or OffProcess. A value changed
 * through IsOn() therefore takes the same path.
 */
#include "Scripts/Abstracts/Uis/ToggleButton.h"

#include "Engine/Ui/UiTweens.h"

namespace Quillbarrow::Abstracts::Uis {

// _isOn reads the filled _fields, not the moved-from parameter, which relies on _fields being
// declared before it.
ToggleButton::ToggleButton(Fields fields) : _fields(std::move(fields)), _isOn(_fields.isOn) {}

void ToggleButton::Start() {
    _subscription = _isOn.Subscribe([this](bool isOn) { Slide(isOn); });
}

void ToggleButton::OnDestroy() {
    _subscription.Dispose();
    _slide.Kill();
}

void ToggleButton::HandleOnButtonClicked() {
    _isOn.SetValue(!_isOn.Value());
}

void ToggleButton::Slide(bool isOn) {
    // A slide still running would apply the value it was started for when it ends.
    _slide.Kill();
    Engine::RectTransform* knob = _fields.knob.Get();
    if (!knob) {
        // Without a knob there is no slide to wait for, so the value applies at once.
        Apply(isOn);
        return;
    }
    const Engine::Float2 end{isOn ? KnobOffset : -KnobOffset, 0.0f};
    _slide = Engine::UiTweens::AnchorPos(*knob, end, SlideSeconds);
    _slide.BindTo(Lifetime()).OnComplete([this, isOn] { Apply(isOn); });
}

void ToggleButton::Apply(bool isOn) {
    if (Engine::Image* background = _fields.backgroundImage.Get()) {
        background->SetSprite(isOn ? _fields.onSprite : _fields.offSprite);
        background->SetColor(isOn ? Engine::Color::White() : _fields.offColor);
    }
    if (isOn) {
        OnProcess();
    } else {
        OffProcess();
    }
}

}  // namespace Quillbarrow::Abstracts::Uis
