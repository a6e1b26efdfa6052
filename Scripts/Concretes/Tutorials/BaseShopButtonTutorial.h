#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/ClickEvent.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"
#include "Scripts/Concretes/Tutorials/FingerBlink.h"

namespace Quillbarrow::Tutorials {

// A step that points the world finger at one shop button and completes when it is clicked. The
// button is screen-space UI, so the finger follows its centre through the camera every frame:
// it stays on the button while the shop slides in and at every window size.
class BaseShopButtonTutorial : public Abstracts::Tutorials::BaseWaveTutorial {
public:
    struct Services {
        Abstracts::Tutorials::TutorialController& tutorial;
        Abstracts::Services::IShopService& shopService;
        const Engine::Time& time;
        Engine::Ref<Engine::Camera> camera;
    };

    BaseShopButtonTutorial(const Services& services, Abstracts::Uis::BaseButton& button)
        : _tutorial(services.tutorial),
          _shopService(services.shopService),
          _time(services.time),
          _camera(services.camera),
          _button(button) {}
    ~BaseShopButtonTutorial() override { RemoveHandler(); }
    BaseShopButtonTutorial(const BaseShopButtonTutorial&) = delete;
    BaseShopButtonTutorial& operator=(const BaseShopButtonTutorial&) = delete;

    void StartProcess() override;
    void Tick() override;

protected:
    // The shop's buttons as the step starts, and as it completes.
    virtual void PrepareButtons() = 0;
    virtual void ReleaseButtons() = 0;
    void ProcessCompleted() override;

    void SetButtonInteractable(bool interactable) const;
    [[nodiscard]] Abstracts::Services::IShopService& ShopService() const { return _shopService; }

private:
    void HandleFightButtonClicked();
    void RemoveHandler();
    void PlaceFinger() const;

    Abstracts::Tutorials::TutorialController& _tutorial;
    Abstracts::Services::IShopService& _shopService;
    const Engine::Time& _time;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Abstracts::Uis::BaseButton> _button;
    Engine::ClickListener _listener;
    FingerBlink _blink;
};

}  // namespace Quillbarrow::Tutorials
