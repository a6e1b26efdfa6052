/*
 * Holds one scene's game state as a reactive property that other code reads, sets or subscribes
 * to. Services arrive by injection before the engine callbacks use them, and those callbacks
 * manage two links: the win event binding, which lasts while the component is enabled, and the
 * state subscription, which lasts until it is destroyed.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Services/IVossaSceneService.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/WinEvent.h"

namespace Quillbarrow::Managers {

// Owns the game state of its scene, mirrors every value onto the bus as GameStateEvent and logs
// it, and starts the state machine at the scene's first frame.
class GameManager final : public Engine::Component,
                          public Engine::IInjectable,
                          public Abstracts::Services::IGameService {
public:
    static constexpr int CheckWinDelayMilliseconds = 2000;

    explicit GameManager(Enums::GameState initialState = Enums::GameState::None)
        : _gameState(initialState) {}

    // Keeps only the addresses of its arguments, so they must outlive this component.
    void Constructor(Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
                     Abstracts::Services::ISaveLoadService& saveLoadService,
                     Abstracts::Services::IVossaSceneService& vossaSceneService,
                     Engine::Time& time);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &GameManager::Constructor);
    }

    // Hands out the live property, not a copy: a caller that sets it changes the state for every
    // subscriber.
    [[nodiscard]] Engine::ReactiveProperty<Enums::GameState>& GameState() override {
        return _gameState;
    }
    // Writes straight to the player data container, so Constructor must have run first.
    void SetDefaultInGameValue(int value) override;
    void HandleOnWinEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Bound to this component: it ends, delay and all, when the component is destroyed.
    Engine::Task<> StartAsync();
    void MirrorState(Enums::GameState state);

    Engine::ReactiveProperty<Enums::GameState> _gameState;
    Abstracts::DataContainers::IPlayerDataContainer* _playerDataContainer = nullptr;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
    Abstracts::Services::IVossaSceneService* _vossaSceneService = nullptr;
    Engine::Time* _time = nullptr;
    // Holds the mirror's subscription, whose callback captures this component, and is disposed in
    // OnDestroy.
    Engine::DisposableBag _stateDisposeBag;
    // The same binding object is used to register and deregister.
    Helpers::Events::EventBinding<Helpers::Events::WinEvent> _winEventBinding;
};

}  // namespace Quillbarrow::Managers
