#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"
#include "Scripts/Concretes/Helpers/Events/BattleButtonPressEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"

namespace Quillbarrow::Controllers {

// The cover that hides a scene switch. It fades in when the battle button is pressed; a scene
// that opens covered (isClose) uncovers itself a second after its first frame, and one authored
// as open (isOpen) covers itself at once.
class LoadingCanvasController final : public Engine::Component {
public:
    static constexpr int CloseDelayMilliseconds = 1000;

    LoadingCanvasController(Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler,
                            bool isOpen, bool isClose)
        : _canvasGroupHandler(std::move(canvasGroupHandler)), _isOpen(isOpen), _isClose(isClose) {}

    void HandleOnBattleButtonPress();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Bound to this component.
    Engine::Task<> StartAsync();
    void Fade(float alpha, bool interactable);

    Engine::Ref<Handlers::CanvasGroupHandler> _canvasGroupHandler;
    bool _isOpen;
    bool _isClose;
    Helpers::Events::EventBinding<Helpers::Events::BattleButtonPressEvent> _battleButtonBinding;
};

}  // namespace Quillbarrow::Controllers
