#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Abstracts::Uis {

// An on/off switch whose knob slides to its side over a second; the setting behind it changes
// when the slide ends. Every click flips it: a click during a slide turns the knob round from
// where it stands, and only the last slide applies its value, so the last click always wins.
class ToggleButton : public BaseButton {
public:
    static constexpr float SlideSeconds = 1.0f;
    static constexpr float KnobOffset = 30.0f;

    struct Fields {
        Engine::Ref<Engine::RectTransform> knob;
        Engine::Ref<Engine::Image> backgroundImage;
        Engine::Sprite onSprite;
        Engine::Sprite offSprite;
        Engine::Color offColor = Engine::Color::White();
        bool isOn = true;
    };

    explicit ToggleButton(Fields fields);

    void Constructor(Services::ISaveLoadService& saveLoadService) {
        _saveLoadService = &saveLoadService;
    }
    void Inject(Engine::Injector& injector) override {
        BaseButton::Inject(injector);
        injector.Invoke(*this, &ToggleButton::Constructor);
    }

    [[nodiscard]] Engine::ReactiveProperty<bool>& IsOn() { return _isOn; }
    // True while the knob is on its way.
    [[nodiscard]] bool IsSliding() const { return _slide.IsActive(); }

protected:
    void HandleOnButtonClicked() override;
    // Subclasses load their saved position first, then call this.
    void Start() override;
    void OnDestroy() override;
    virtual void OnProcess() = 0;
    virtual void OffProcess() = 0;

    Services::ISaveLoadService* _saveLoadService = nullptr;

private:
    void Slide(bool isOn);
    void Apply(bool isOn);

    Fields _fields;
    Engine::ReactiveProperty<bool> _isOn;
    Engine::Subscription _subscription;
    Engine::Tween _slide;
};

}  // namespace Quillbarrow::Abstracts::Uis
