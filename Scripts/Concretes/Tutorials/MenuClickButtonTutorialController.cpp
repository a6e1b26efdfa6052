#include "Scripts/Concretes/Tutorials/MenuClickButtonTutorialController.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"
#include "Scripts/Concretes/Tutorials/BattleButtonClickTutorial.h"
#include "Scripts/Concretes/Tutorials/HeroCardClickTutorial.h"
#include "Scripts/Concretes/Tutorials/NavigationButtonClickTutorial.h"

namespace Quillbarrow::Tutorials {

using Models::MenuInfoModel;

void MenuClickButtonTutorialController::ProcessStart() {
    // Opening the menu again finds the tutorial running: it goes on as it is.
    if (IsRunning() || IsDone() || !_menuService || !_time) {
        return;
    }
    _isStarting = true;
    BuildSteps();
    Engine::Forget(StartAsync(), "MenuClickButtonTutorialController.ProcessStart");
}

Engine::Task<> MenuClickButtonTutorialController::StartAsync() {
    co_await Engine::Delay(StartDelayMilliseconds);
    _isStarting = false;
    if (_waveTutorials.empty()) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\" has no step it can run; it is skipped.");
        Finish();
        co_return;
    }
    UpdateAndStartProcess();
}

void MenuClickButtonTutorialController::BuildSteps() {
    _waveTutorials.clear();
    _curruntTutorial = nullptr;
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

MenuClickButtonTutorialController::Step MenuClickButtonTutorialController::BuildStep(
    const MenuInfoModel& model, const std::string& field) {
    const auto missing = [this, &field](const char* what) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\": " + field + " points at " + what +
                             ", which the menu has not; the step is left out.");
        return nullptr;
    };
    const BaseMenuButtonTutorial::Services services{*this, *_menuService, *_time};
    const Managers::NavigationMenuPageButtonManager* row =
        _menuService->NavigationMenuPageButtonManager();
    if (model.IsBattleButton) {
        const Controllers::BattlePageController* page = _menuService->BattlePage();
        Uis::BattleNavigationButton* button = page ? page->BattleButton() : nullptr;
        if (!button) {
            return missing("the battle button");
        }
        return std::make_unique<BattleButtonClickTutorial>(services, *button);
    }
    if (model.IsOpenCardLock || model.IsBattlePageButton) {
        Uis::NavigationMenuPageButton* tab = nullptr;
        if (row) {
            tab = model.IsOpenCardLock ? row->SoldierNavigationButton()
                                       : row->BattleNavigationButton();
        }
        if (!tab) {
            return missing(model.IsOpenCardLock ? "tab 0" : "tab 1");
        }
        return std::make_unique<NavigationButtonClickTutorial>(services, *tab);
    }
    if (model.IsSelectHero) {
        Uis::HeroCardUiManager* heroes = _menuService->HeroCardUiManager();
        if (!heroes || !heroes->TutorialHero()) {
            return missing("a hero card");
        }
        return std::make_unique<HeroCardClickTutorial>(services, *heroes);
    }
    return nullptr;
}

void MenuClickButtonTutorialController::Update() {
    if (_isProcessStarted && _curruntTutorial) {
        _curruntTutorial->Tick();
    }
}

void MenuClickButtonTutorialController::HandleOnWaveTutorialCompleted(std::size_t step) {
    // Only the running step moves the tutorial on.
    if (!_isProcessStarted || step != static_cast<std::size_t>(_tutorialIndex)) {
        return;
    }
    ++_tutorialIndex;
    UpdateAndStartProcess();
}

void MenuClickButtonTutorialController::UpdateAndStartProcess() {
    if (_tutorialIndex < 0 || static_cast<std::size_t>(_tutorialIndex) >= _waveTutorials.size()) {
        Finish();
        return;
    }
    _curruntTutorial = _waveTutorials[static_cast<std::size_t>(_tutorialIndex)].get();
    _isProcessStarted = true;
    _curruntTutorial->StartProcess();
}

void MenuClickButtonTutorialController::Finish() {
    _isProcessStarted = false;
    _isStarting = false;
    _curruntTutorial = nullptr;
    TutorialController::ProcessCompleted();
}

void MenuClickButtonTutorialController::OnDestroy() {
    _waveTutorials.clear();
    _curruntTutorial = nullptr;
}

}  // namespace Quillbarrow::Tutorials
