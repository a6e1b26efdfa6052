/*
 * Chooses the scene's opening state and reacts to a win. Injection comes first, because the start
 * flow needs the services. Enabling the component registers its win handler on the event bus, and
 * the start flow then loads player data, subscribes the mirror and sets a state by scene index.
 * From then on each value the property reports passes through the mirror to the bus.
 */
#include "Scripts/Concretes/Managers/GameManager.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"

namespace Quillbarrow::Managers {

namespace {

constexpr int MenuBuildIndex = 0;
constexpr int GameBuildIndex = 1;

}  // namespace

using Helpers::Events::EventBus;

void GameManager::Constructor(Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
                              Abstracts::Services::ISaveLoadService& saveLoadService,
                              Abstracts::Services::IVossaSceneService& vossaSceneService,
                              Engine::Time& time) {
    _playerDataContainer = &playerDataContainer;
    _saveLoadService = &saveLoadService;
    _vossaSceneService = &vossaSceneService;
    _time = &time;
}

void GameManager::SetDefaultInGameValue(int value) {
    _playerDataContainer->SetInGameCoin(value);
}

void GameManager::HandleOnWinEvent() {
    _gameState.SetValue(Enums::GameState::Win);
}

void GameManager::Awake() {
    // The time service is null until Constructor has run; the frame settings are then left alone.
    if (_time) {
        _time->SetTargetFrameRate(60);
        _time->SetSleepTimeout(-1);
    }
}

void GameManager::OnEnable() {
    _winEventBinding.Add<&GameManager::HandleOnWinEvent>(*this);
    EventBus<Helpers::Events::WinEvent>::Register(_winEventBinding);
}

void GameManager::Start() {
    Engine::Forget(StartAsync(), "GameManager.Start");
}

void GameManager::OnDisable() {
    // Mirrors OnEnable step by step, so enabling the component again does not stack a second
    // handler.
    _winEventBinding.Remove<&GameManager::HandleOnWinEvent>(*this);
    EventBus<Helpers::Events::WinEvent>::Deregister(_winEventBinding);
}

void GameManager::OnDestroy() {
    _stateDisposeBag.Dispose();
}

Engine::Task<> GameManager::StartAsync() {
    if (!_playerDataContainer || !_saveLoadService || !_vossaSceneService) {
        Engine::Log::Error("GameManager on \"" + Owner().Name() +
                           "\" was not given its services; its scene needs a scene context.");
        co_return;
    }
    _playerDataContainer->Init(*_saveLoadService);
    // Subscribed before the states below are set, so the opening state reaches the bus and the log
    // too.
    _stateDisposeBag.Add(
        _gameState.Subscribe([this](Enums::GameState state) { MirrorState(state); }));
    const int sceneIndex = _vossaSceneService->SceneIndex();
    // Build index 1 waits 2000 ms and then enters CheckWin, and index 0 enters Menu without a
    // delay. With another index the state stays as it was constructed.
    if (sceneIndex == GameBuildIndex) {
        co_await Engine::Delay(CheckWinDelayMilliseconds);
        _gameState.SetValue(Enums::GameState::CheckWin);
    } else if (sceneIndex == MenuBuildIndex) {
        _gameState.SetValue(Enums::GameState::Menu);
    }
}

void GameManager::MirrorState(Enums::GameState state) {
    Helpers::Events::GameStateEvent event;
    event.GameState = state;
    EventBus<Helpers::Events::GameStateEvent>::Raise(event);
    Engine::Log::Info(Enums::ToString(state));
}

}  // namespace Quillbarrow::Managers
