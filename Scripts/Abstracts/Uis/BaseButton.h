#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Abstracts/Services/ISoundService.h"

namespace Quillbarrow::Abstracts::Uis {

// The base of every button of the game: listens to its button widget's clicks while enabled.
// A subclass that has its own injected method overrides Inject and calls this one first.
class BaseButton : public Engine::Component, public Engine::IInjectable {
public:
    void Constructor(Services::ISoundService& soundService) { _soundService = &soundService; }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &BaseButton::Constructor);
    }

    void SetButton(Engine::Button& button) { _button = &button; }
    [[nodiscard]] Engine::Button* GetButton() const { return _button.Get(); }

protected:
    // Scenes are assembled in code, so the reference is filled here when it was left empty.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void HandleOnButtonClicked() = 0;

    Engine::Ref<Engine::Button> _button;
    Services::ISoundService* _soundService = nullptr;

private:
    Engine::ClickListener _clickListener;
};

}  // namespace Quillbarrow::Abstracts::Uis
