/*
 * Holds the authored steps of the battle scene's tutorial and the services they act on. The
 * constructor takes the step list, and the injector later calls Constructor to supply the
 * services, so injection has to come before the start. IsCorrectScene ties the controller to one
 * scene by name, and BuildStep makes the step for one entry of the list.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"
#include "Scripts/Concretes/Models/WaveInfoModel.h"

namespace Quillbarrow::Tutorials {

// The battle scene's tutorial: it takes touch input from the player controller while it runs
// and leads through the board and the shop, one authored step after another.
class Level1TutorialController final : public Abstracts::Tutorials::TutorialController,
                                       public Engine::IInjectable {
public:
    static constexpr const char* SceneName = "Game";

    // The list is moved in, so the controller owns its steps and an entry index stays valid as
    // long as the list is not changed.
    Level1TutorialController(Fields fields, std::vector<Models::WaveInfoModel> waveInfoModels,
                             int tutorialIndex = 0)
        : TutorialController(std::move(fields), tutorialIndex),
          _waveInfoModels(std::move(waveInfoModels)) {}

    // Only addresses are kept: the player controller, both services and the time object must
    // outlive this controller.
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

    // The match is on the exact text, so a scene renamed without changing SceneName would no
    // longer count as this tutorial's.
    [[nodiscard]] bool IsCorrectScene() const override { return ActiveSceneName() == SceneName; }
    void ProcessStart() override;

protected:
    [[nodiscard]] Step BuildStep(std::size_t entry, const std::string& field) override;
    void OnStepsFinished() override;

private:
    [[nodiscard]] bool AreTargetsPlayable(const std::vector<Engine::Int2>& targets,
                                          const std::string& field) const;

    std::vector<Models::WaveInfoModel> _waveInfoModels;
    // These four pointers stay null until Inject has run.
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
    Abstracts::Services::IShopService* _shopService = nullptr;
    Abstracts::Services::IGridService* _gridService = nullptr;
    Engine::Time* _time = nullptr;
};

}  // namespace Quillbarrow::Tutorials
