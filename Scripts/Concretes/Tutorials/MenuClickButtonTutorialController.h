#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Services/IMenuService.h"
#include "Scripts/Abstracts/Tutorials/BaseWaveTutorial.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"
#include "Scripts/Concretes/Models/MenuInfoModel.h"

namespace Quillbarrow::Tutorials {

// The menu scene's tutorial: it points at the battle button, the tabs and the first hero card,
// one authored step after another, and leaves input as it is.
class MenuClickButtonTutorialController final : public Abstracts::Tutorials::TutorialController,
                                                public Engine::IInjectable {
public:
    static constexpr int StartDelayMilliseconds = 1000;
    static constexpr const char* SceneName = "Menu";

    MenuClickButtonTutorialController(Fields fields, std::vector<Models::MenuInfoModel> models,
                                      int tutorialIndex = 0)
        : TutorialController(std::move(fields)),
          _tutorialIndex(tutorialIndex),
          _waveInfoModels(std::move(models)) {}

    void Constructor(Abstracts::Services::IMenuService& menuService, Engine::Time& time) {
        _menuService = &menuService;
        _time = &time;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &MenuClickButtonTutorialController::Constructor);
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
    [[nodiscard]] Step BuildStep(const Models::MenuInfoModel& model, const std::string& field);
    void HandleOnWaveTutorialCompleted(std::size_t step);
    void UpdateAndStartProcess();
    void Finish();

    int _tutorialIndex;
    std::vector<Models::MenuInfoModel> _waveInfoModels;
    Abstracts::Services::IMenuService* _menuService = nullptr;
    Engine::Time* _time = nullptr;
    std::vector<Step> _waveTutorials;
    Abstracts::Tutorials::BaseWaveTutorial* _curruntTutorial = nullptr;
    bool _isStarting = false;
    bool _isProcessStarted = false;
};

}  // namespace Quillbarrow::Tutorials
