/*
 * Holds the references and services behind the result screen. The injector hands over both
 * services through Constructor, which must run before OnEnable, because no subscription is made
 * without a game service. The bag then keeps the subscription until OnDisable.
 */
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"

namespace Quillbarrow::Controllers {

// Shows the win panel (with confetti) at Win and the lose panel at Lose, each with its sound.
// Nothing hides them again: leaving the battle removes them.
class WinLosePanelController final : public Engine::Component, public Engine::IInjectable {
public:
    // Any of these references may be empty: each use asks Get() first and skips its step on null.
    struct Fields {
        Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler;
        Engine::Ref<Engine::GameObject> winPanel;
        Engine::Ref<Engine::GameObject> losePanel;
        Engine::Ref<Engine::GameObject> conffetiObject;
    };

    explicit WinLosePanelController(Fields fields) : _fields(std::move(fields)) {}

    void Constructor(Abstracts::Services::IGameService& gameService,
                     Abstracts::Services::ISoundService& soundService) {
        // Only the addresses are kept, so both services must outlive this component's use of them.
        _gameService = &gameService;
        _soundService = &soundService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &WinLosePanelController::Constructor);
    }

protected:
    void OnEnable() override;
    // Ends the subscription, whose lambda holds a bare this and must not be called once the
    // component is gone.
    void OnDisable() override { _disposableBag.Dispose(); }

private:
    void HandleOnGameState(Enums::GameState state);
    void Show(const Engine::Ref<Engine::GameObject>& panel, Enums::SoundName sound);

    Fields _fields;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Abstracts::Services::ISoundService* _soundService = nullptr;
    Engine::DisposableBag _disposableBag;
};

}  // namespace Quillbarrow::Controllers
