#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/IVossaSceneService.h"

namespace Quillbarrow::Managers {

// Turns the states Menu and Game into a scene switch through "Loading". Lives as long as its
// scene's container; the switch flows it starts outlive it and the scene.
class VossaSceneManager final : public Abstracts::Services::IVossaSceneService {
public:
    static constexpr int LoadingMilliseconds = 3000;

    explicit VossaSceneManager(Abstracts::Services::IGameService& gameService);

    [[nodiscard]] int SceneIndex() const override;

    // Holds nothing of the scene that started it, only the process-wide scene manager.
    static Engine::Task<> SceneProcessAsync(Enums::GameState state);

private:
    Abstracts::Services::IGameService* _gameService;
    Engine::DisposableBag _disposableBag;
};

}  // namespace Quillbarrow::Managers
