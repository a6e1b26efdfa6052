/*
 * Starts the menu tutorial and turns each authored model into a step that points at a control of
 * the menu. ProcessStart passes on the number of models, and BuildStep looks one up by its index.
 * It tests the flags in a fixed order and looks for the control in the menu service. Where the
 * menu lacks the control, the result is a null step and a warning that names the tutorial and the
 * field.
 */
#include "Scripts/Concretes/Tutorials/MenuClickButtonTutorialController.h"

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
    // Only the count is handed over; the models stay here for BuildStep to index.
    StartSteps(_waveInfoModels.size());
}

MenuClickButtonTutorialController::Step MenuClickButtonTutorialController::BuildStep(
    std::size_t entry, const std::string& field) {
    const MenuInfoModel& model = _waveInfoModels[entry];
    // Returning nullptr converts to an empty Step, so a branch can warn and leave in one
    // statement.
    const auto missing = [this, &field](const char* what) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\": " + field + " points at " + what +
                             ", which the menu has not; the step is left out.");
        return nullptr;
    };
    const BaseMenuButtonTutorial::Services services{*this, *_menuService, *_time};
    // The row may be null; that matters only to the tab branch, which checks it.
    const Managers::NavigationMenuPageButtonManager* row =
        _menuService->NavigationMenuPageButtonManager();
    // Tested first: a model with both IsBattleButton and IsSelectHero set gives only the battle
    // button step.
    if (model.IsBattleButton) {
        const Controllers::BattlePageController* page = _menuService->BattlePage();
        Uis::BattleNavigationButton* button = page ? page->BattleButton() : nullptr;
        if (!button) {
            return missing("the battle button");
        }
        return std::make_unique<BattleButtonClickTutorial>(services, *button);
    }
    // Both tab flags share one branch. IsOpenCardLock takes the soldier tab and wins when both are
    // set; IsBattlePageButton alone takes the battle tab.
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
        // The manager alone is not enough: without a tutorial hero the step would have no card to
        // point at.
        if (!heroes || !heroes->TutorialHero()) {
            return missing("a hero card");
        }
        return std::make_unique<HeroCardClickTutorial>(services, *heroes);
    }
    // A model with no flag set gives a null step without a warning.
    return nullptr;
}

}  // namespace Quillbarrow::Tutorials
