#include "Scripts/Concretes/Managers/VossaSceneManager.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Managers {

namespace {

constexpr int MenuBuildIndex = 0;

Engine::SceneManager& Scenes() {
    return Engine::Runtime::Current().Scenes();
}

}  // namespace

VossaSceneManager::VossaSceneManager(Abstracts::Services::IGameService& gameService)
    : _gameService(&gameService) {
    _disposableBag.Add(_gameService->GameState().Subscribe([](Enums::GameState state) {
        Engine::Forget(SceneProcessAsync(state), "SceneProcessAsync");
    }));
}

int VossaSceneManager::SceneIndex() const {
    return Scenes().ActiveSceneBuildIndex();
}

Engine::Task<> VossaSceneManager::SceneProcessAsync(Enums::GameState state) {
    const char* target = nullptr;
    if (state == Enums::GameState::Menu && Scenes().ActiveSceneBuildIndex() != MenuBuildIndex) {
        target = "Menu";
    } else if (state == Enums::GameState::Game) {
        target = "Game";
    }
    if (!target) {
        co_return;
    }
    Scenes().LoadSceneAsync("Loading");
    co_await Engine::Delay(LoadingMilliseconds);
    Scenes().LoadSceneAsync(target);
}

}  // namespace Quillbarrow::Managers
