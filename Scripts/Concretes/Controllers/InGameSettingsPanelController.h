#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/OpenSettingsEvent.h"

namespace Quillbarrow::Controllers {

// The battle's settings panel. Opening it during a wave or in the shop pauses the game; closing
// it gives back the state it paused. It pauses only a game that is playing (Start) or shopping
// (Stop), and only once until closed, so a second open while it is open, or an open at any
// other moment (before the first wave, at Win or Lose), leaves the state alone, and a close
// without a pause of its own changes nothing.
class InGameSettingsPanelController final : public Engine::Component, public Engine::IInjectable {
public:
    InGameSettingsPanelController(Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler,
                                  Engine::Ref<Engine::Button> closeButton)
        : _canvasGroupHandler(std::move(canvasGroupHandler)),
          _closeButton(std::move(closeButton)) {}

    void Constructor(Abstracts::Services::IGameService& gameService,
                     Abstracts::Services::ISoundService& soundService) {
        _gameService = &gameService;
        _soundService = &soundService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &InGameSettingsPanelController::Constructor);
    }

    void HandleOnOpenSettingsEvent();
    void HandleOnCloseButtonClicked();
    // The state a close gives back; None while the panel holds no pause.
    [[nodiscard]] Enums::GameState LastState() const { return _lastState; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayClick();
    void Fade(float alpha, bool interactable);

    Engine::Ref<Handlers::CanvasGroupHandler> _canvasGroupHandler;
    Engine::Ref<Engine::Button> _closeButton;
    Enums::GameState _lastState = Enums::GameState::None;
    Helpers::Events::EventBinding<Helpers::Events::OpenSettingsEvent> _openSettingsEventBinding;
    Engine::ClickListener _closeListener;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Abstracts::Services::ISoundService* _soundService = nullptr;
};

}  // namespace Quillbarrow::Controllers
