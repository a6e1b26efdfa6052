#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/IVossaSceneService.h"

namespace Quillbarrow::Managers {

// Turns the states Menu and Game into a scene switch through "Loading". Lives as long as its
// scene's container; the switch flows it starts outlive it and the scene.
class VossaSceneManager final : public Abstracts::Services::IVossaSceneService {
public:
    static constexpr int LoadingMilliseconds = 3000;

    VossaSceneManager(Abstracts::Services::IGameService& gameService, Engine::SceneManager& scenes);

    [[nodiscard]] int SceneIndex() const override;

    // Holds nothing of the scene that started it, only the runtime's scene manager, which
    // outlives every flow.
    static Engine::Task<> SceneProcessAsync(Engine::SceneManager& scenes, Enums::GameState state);

private:
    Abstracts::Services::IGameService* _gameService;
    Engine::SceneManager* _scenes;
    Engine::DisposableBag _disposableBag;
};

}  // namespace Quillbarrow::Managers
