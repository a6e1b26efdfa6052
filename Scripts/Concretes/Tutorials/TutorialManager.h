#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"

namespace Quillbarrow::Tutorials {

// Picks the scene's tutorial: at Menu and at Stop the first one not yet done that belongs to the
// active scene starts; those passed over on the way are deactivated, later ones are left as
// they are.
class TutorialManager final : public Engine::Component, public Engine::IInjectable {
public:
    using Tutorial = Abstracts::Tutorials::TutorialController;

    explicit TutorialManager(std::vector<Engine::Ref<Tutorial>> tutorials)
        : _tutorials(std::move(tutorials)) {}

    void Constructor(Abstracts::Services::ISaveLoadService& saveLoadService,
                     Abstracts::Services::IGameService& gameService,
                     Engine::SceneManager& sceneManager) {
        _saveLoadService = &saveLoadService;
        _gameService = &gameService;
        _sceneManager = &sceneManager;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &TutorialManager::Constructor);
    }

    // The tutorial started last; null before any.
    [[nodiscard]] Tutorial* CurrentTutorial() const { return _currentTutorial.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleGameState(Enums::GameState state);

    std::vector<Engine::Ref<Tutorial>> _tutorials;
    Engine::Ref<Tutorial> _currentTutorial;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Engine::SceneManager* _sceneManager = nullptr;
    Engine::DisposableBag _disposableBag;
};

}  // namespace Quillbarrow::Tutorials
