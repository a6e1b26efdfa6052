#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"
#include "Scripts/Concretes/Models/WaveInfoModel.h"

namespace Quillbarrow::Tutorials {

// The battle scene's tutorial: it takes touch input from the player controller while it runs
// and leads through the board and the shop, one authored step after another.
class Level1TutorialController final : public Abstracts::Tutorials::TutorialController,
                                       public Engine::IInjectable {
public:
    static constexpr int StartDelayMilliseconds = 1000;
    static constexpr const char* SceneName = "Game";

    Level1TutorialController(Fields fields, std::vector<Models::WaveInfoModel> waveInfoModels,
                             int tutorialIndex = 0)
        : TutorialController(std::move(fields)),
          _tutorialIndex(tutorialIndex),
          _waveInfoModels(std::move(waveInfoModels)) {}

    void Constructor(Abstracts::Controllers::IPlayerController& playerController,
                     Abstracts::Services::IShopService& shopService,
                     Abstracts::Services::IGridService& gridService, Engine::Time& time) {
        _playerController = &playerController;
        _shopService = &shopService;
        _gridService = &gridService;
        _time = &time;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &Level1TutorialController::Constructor);
    }

    [[nodiscard]] bool IsCorrectScene() const override { return ActiveSceneName() == SceneName; }
    void ProcessStart() override;

    [[nodiscard]] bool IsRunning() const { return _isStarting || _isProcessStarted; }
    [[nodiscard]] int TutorialIndex() const { return _tutorialIndex; }
    [[nodiscard]] std::size_t StepCount() const { return _waveTutorials.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    using Step = std::unique_ptr<Abstracts::Tutorials::BaseWaveTutorial>;

    Engine::Task<> StartAsync();
    void BuildSteps();
    [[nodiscard]] Step BuildStep(const Models::WaveInfoModel& model, const std::string& field);
    [[nodiscard]] bool AreTargetsPlayable(const std::vector<Engine::Int2>& targets,
                                          const std::string& field) const;
    void HandleOnWaveTutorialCompleted(std::size_t step);
    void UpdateAndStartProcess();
    void Finish();

    int _tutorialIndex;
    std::vector<Models::WaveInfoModel> _waveInfoModels;
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
    Abstracts::Services::IShopService* _shopService = nullptr;
    Abstracts::Services::IGridService* _gridService = nullptr;
    Engine::Time* _time = nullptr;
    std::vector<Step> _waveTutorials;
    Abstracts::Tutorials::BaseWaveTutorial* _currentTutorial = nullptr;
    bool _isStarting = false;
    bool _isProcessStarted = false;
};

}  // namespace Quillbarrow::Tutorials
