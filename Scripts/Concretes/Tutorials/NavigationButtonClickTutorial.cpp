/*
 * Opens one tab for clicking while the step runs and holds the battle button back, then gives the
 * battle button back on release.
 */
#include "Scripts/Concretes/Tutorials/NavigationButtonClickTutorial.h"

#include "Scripts/Concretes/Controllers/BattlePageController.h"

namespace Quillbarrow::Tutorials {

void NavigationButtonClickTutorial::PrepareButtons() {
    if (Uis::NavigationMenuPageButton* tab = _navigationMenuPageButton.Get()) {
        tab->SetCanClicked(true);
    }
    SetBattleButtonInteractable(false);
    // Turned on after the battle button is turned off, so the step's own target ends up usable.
    if (Engine::Button* button = TargetButton()) {
        button->SetInteractable(true);
    }
}

void NavigationButtonClickTutorial::ReleaseButtons() {
    SetBattleButtonInteractable(true);
}

// The page, its battle button and the inner button may each be absent; then the call changes
// nothing.
void NavigationButtonClickTutorial::SetBattleButtonInteractable(bool interactable) const {
    const Controllers::BattlePageController* page = MenuService().BattlePage();
    const Uis::BattleNavigationButton* battle = page ? page->BattleButton() : nullptr;
    if (Engine::Button* button = battle ? battle->Button() : nullptr) {
        button->SetInteractable(interactable);
    }
}

}  // namespace Quillbarrow::Tutorials
