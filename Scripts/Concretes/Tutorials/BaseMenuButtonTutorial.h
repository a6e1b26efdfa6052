#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ClickEvent.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Abstracts/Services/IMenuService.h"
#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"
#include "Scripts/Concretes/Tutorials/FingerBlink.h"

namespace Quillbarrow::Tutorials {

// A menu step: it shows the target's own finger, blinks it, and completes when the target's
// button is clicked. The click handler lives from the step's start to its completion.
class BaseMenuButtonTutorial : public Abstracts::Tutorials::BaseWaveTutorial {
public:
    struct Services {
        Abstracts::Tutorials::TutorialController& tutorial;
        Abstracts::Services::IMenuService& menuService;
        const Engine::Time& time;
    };

    // The finger is the target's own; its image, if it has one, blinks the tutorial's sprites.
    BaseMenuButtonTutorial(const Services& services, Engine::Button* button,
                           Engine::GameObject* finger)
        : _tutorial(services.tutorial),
          _menuService(services.menuService),
          _time(services.time),
          _button(button),
          _finger(finger),
          _fingerImage(finger ? finger->GetComponent<Engine::Image>() : nullptr) {}
    ~BaseMenuButtonTutorial() override { RemoveHandler(); }
    BaseMenuButtonTutorial(const BaseMenuButtonTutorial&) = delete;
    BaseMenuButtonTutorial& operator=(const BaseMenuButtonTutorial&) = delete;

    void StartProcess() override;
    void Tick() override;

protected:
    // The menu's buttons as the step starts, and as it completes.
    virtual void PrepareButtons() {}
    virtual void ReleaseButtons() {}
    void ProcessCompleted() override;

    [[nodiscard]] Abstracts::Services::IMenuService& MenuService() const { return _menuService; }
    [[nodiscard]] Engine::Button* TargetButton() const { return _button.Get(); }

private:
    void RemoveHandler();
    void SetFingerActive(bool active) const;
    void SetFingerSprite(bool first) const;

    Abstracts::Tutorials::TutorialController& _tutorial;
    Abstracts::Services::IMenuService& _menuService;
    const Engine::Time& _time;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _finger;
    Engine::Ref<Engine::Image> _fingerImage;
    Engine::ClickListener _listener;
    FingerBlink _blink;
};

}  // namespace Quillbarrow::Tutorials
