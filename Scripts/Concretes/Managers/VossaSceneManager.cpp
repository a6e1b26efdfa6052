/*
 * Listens to the game state and starts a scene switch for Menu and Game: the loading scene first,
 * then the target after a fixed delay. Other states end the flow before it touches a scene.
 */
#include "Scripts/Concretes/Managers/VossaSceneManager.h"

#include "Engine/Async/Async.h"

namespace Quillbarrow::Managers {

namespace {

constexpr int MenuBuildIndex = 0;

}  // namespace

VossaSceneManager::VossaSceneManager(Abstracts::Services::IGameService& gameService,
                                     Engine::SceneManager& scenes)
    : _gameService(&gameService), _scenes(&scenes) {
    _disposableBag.Add(_gameService->GameState().Subscribe([this](Enums::GameState state) {
        // The scene manager is passed in and not this object, so a flow can resume after this
        // object is gone.
        Engine::Forget(SceneProcessAsync(*_scenes, state), "SceneProcessAsync");
    }));
}

int VossaSceneManager::SceneIndex() const {
    return _scenes->ActiveSceneBuildIndex();
}

Engine::Task<> VossaSceneManager::SceneProcessAsync(Engine::SceneManager& scenes,
                                                    Enums::GameState state) {
    const char* target = nullptr;
    // Menu is skipped when its scene is already active; Game has no such test and loads again.
    if (state == Enums::GameState::Menu && scenes.ActiveSceneBuildIndex() != MenuBuildIndex) {
        target = "Menu";
    } else if (state == Enums::GameState::Game) {
        target = "Game";
    }
    if (!target) {
        co_return;
    }
    scenes.LoadSceneAsync("Loading");
    co_await Engine::Delay(LoadingMilliseconds);
    scenes.LoadSceneAsync(target);
}

}  // namespace Quillbarrow::Managers
