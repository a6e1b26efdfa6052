#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"

#include <cstdlib>
#include <sstream>

#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/Tutorials/FightButtonClickTutorial.h"
#include "Scripts/Concretes/Tutorials/ShopButtonClickTutorial.h"
#include "Scripts/Concretes/Tutorials/WaveCardMoveTutorial.h"

namespace Quillbarrow::Tutorials {

using Abstracts::Services::IShopService;
using Models::WaveInfoModel;

void Level1TutorialController::ProcessStart() {
    // A Stop after a Pause, or the next Stop, finds the tutorial running: it goes on as it is.
    if (IsRunning() || IsDone() || !_playerController || !_shopService || !_gridService || !_time) {
        return;
    }
    _isStarting = true;
    _playerController->SetTutorialValue(true);
    if (Engine::Button* fight = _shopService->FightButton().GetButton()) {
        fight->SetInteractable(false);
    }
    BuildSteps();
    Engine::Forget(StartAsync(), "Level1TutorialController.ProcessStart");
}

Engine::Task<> Level1TutorialController::StartAsync() {
    co_await Engine::Delay(StartDelayMilliseconds);
    _isStarting = false;
    if (_waveTutorials.empty()) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\" has no step it can run; it is skipped.");
        Finish();
        co_return;
    }
    UpdateAndStartProcess();
}

void Level1TutorialController::BuildSteps() {
    _waveTutorials.clear();
    _currentTutorial = nullptr;
    if (_tutorialIndex != 0) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\" was set to start at step " +
                             std::to_string(_tutorialIndex) + "; it starts at its first step.");
        _tutorialIndex = 0;
    }
    for (std::size_t i = 0; i < _waveInfoModels.size(); ++i) {
        const std::string field = "_waveInfoModels[" + std::to_string(i) + "]";
        if (Step step = BuildStep(_waveInfoModels[i], field)) {
            const std::size_t index = _waveTutorials.size();
            step->SetOnWaveTutorialCompleted(
                [this, index] { HandleOnWaveTutorialCompleted(index); });
            _waveTutorials.push_back(std::move(step));
        }
    }
}

Level1TutorialController::Step Level1TutorialController::BuildStep(const WaveInfoModel& model,
                                                                   const std::string& field) {
    if (model.IsCardMove) {
        if (!AreTargetsPlayable(model.GridIndexs, field + ".GridIndexs")) {
            return nullptr;
        }
        return std::make_unique<WaveCardMoveTutorial>(*_playerController, *this, *_gridService,
                                                      model.GridIndexs);
    }
    const BaseShopButtonTutorial::Services services{*this, *_shopService, *_time,
                                                    _playerController->Camera()};
    if (model.IsFightButtonClick) {
        return std::make_unique<FightButtonClickTutorial>(services);
    }
    using ButtonOf = Abstracts::Uis::BaseButton& (IShopService::*)();
    const std::pair<bool, ButtonOf> upgrades[] = {
        {model.IsArcherButtonClick, &IShopService::ArcherUpgradeButton},
        {model.IsWizardButtonClick, &IShopService::WizardUpgradeButton},
        {model.IsWarriorButtonClick, &IShopService::WarriorUpgradeButton},
        {model.IsRefreshManaButtonClick, &IShopService::ManaSpeedButton},
        {model.IsMoreManaButtonClick, &IShopService::MoreManaButton},
        {model.IsBuffButtonClick, &IShopService::BonusUpgradeButton},
        {model.IsExtraNodeClick, &IShopService::ExtraNodeBuyingButton},
    };
    for (const auto& [isSet, button] : upgrades) {
        if (isSet) {
            return std::make_unique<ShopButtonClickTutorial>(services, (*_shopService.*button)());
        }
    }
    return nullptr;
}

bool Level1TutorialController::AreTargetsPlayable(const std::vector<Engine::Int2>& targets,
                                                  const std::string& field) const {
    const auto reject = [this, &field](const std::string& problem) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\": " + field + " " + problem +
                             "; the step is left out.");
        return false;
    };
    if (targets.empty()) {
        return reject("is empty");
    }
    const Models::NodeGrid& nodes = _gridService->RuntimeNodes();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Engine::Int2 cell = targets[i];
        std::ostringstream where;
        where << '[' << i << "] (" << cell.x << ", " << cell.y << ')';
        const std::string at = where.str();
        const auto* node = nodes.At(cell.x, cell.y);
        if (!node) {
            return reject(at + " is not a cell of the board");
        }
        const auto* controller = dynamic_cast<const Controllers::NodeController*>(node);
        if (controller && !controller->IsOpen()) {
            return reject(at + " is a locked cell");
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (targets[j] == cell) {
                return reject(at + " repeats a cell of the chain");
            }
        }
        if (i > 0 &&
            (std::abs(cell.x - targets[i - 1].x) > 1 || std::abs(cell.y - targets[i - 1].y) > 1)) {
            return reject(at + " is no neighbour of the cell before it");
        }
    }
    return true;
}

void Level1TutorialController::Update() {
    if (_isProcessStarted && _currentTutorial) {
        _currentTutorial->Tick();
    }
}

void Level1TutorialController::HandleOnWaveTutorialCompleted(std::size_t step) {
    // Only the running step moves the tutorial on.
    if (!_isProcessStarted || step != static_cast<std::size_t>(_tutorialIndex)) {
        return;
    }
    for (const auto& tutorial : _waveTutorials) {
        if (!tutorial->IsDone()) {
            Engine::Log::Info("All is not done!!!");
            ++_tutorialIndex;
            UpdateAndStartProcess();
            return;
        }
    }
    Finish();
}

void Level1TutorialController::UpdateAndStartProcess() {
    if (_tutorialIndex < 0 || static_cast<std::size_t>(_tutorialIndex) >= _waveTutorials.size()) {
        Finish();
        return;
    }
    _currentTutorial = _waveTutorials[static_cast<std::size_t>(_tutorialIndex)].get();
    _isProcessStarted = true;
    _currentTutorial->StartProcess();
}

void Level1TutorialController::Finish() {
    _isProcessStarted = false;
    _isStarting = false;
    _currentTutorial = nullptr;
    SetFingerActive(false);
    _playerController->SetTutorialValue(false);
    // A list that ends without a fight step would leave the shop switched off.
    _shopService->EnableAllButtons();
    TutorialController::ProcessCompleted();
}

void Level1TutorialController::OnDestroy() {
    _waveTutorials.clear();
    _currentTutorial = nullptr;
}

}  // namespace Quillbarrow::Tutorials
