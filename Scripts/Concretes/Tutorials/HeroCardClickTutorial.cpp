/*
 * Limits the menu to one hero card until it is clicked, then makes sure that hero is chosen and
 * opens the menu again. The other cards are switched off in the constructor, the tabs only when
 * the step starts, and ReleaseButtons switches both back on. The manager is held by a Ref and
 * checked before each use.
 */
#include "Scripts/Concretes/Tutorials/HeroCardClickTutorial.h"

#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"

namespace Quillbarrow::Tutorials {
namespace {

void SetInteractable(Engine::Button* button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

}  // namespace

// With no tutorial hero the base gets a null button and finger, which it accepts.
HeroCardClickTutorial::HeroCardClickTutorial(const Services& services,
                                             Uis::HeroCardUiManager& heroes)
    : BaseMenuButtonTutorial(
          services, heroes.TutorialHero() ? heroes.TutorialHero()->Button() : nullptr,
          heroes.TutorialHero() ? heroes.TutorialHero()->FingerImage() : nullptr),
      _heroes(heroes) {
    SetOtherCardsInteractable(false);
}

void HeroCardClickTutorial::PrepareButtons() {
    SetTabsInteractable(false);
}

// Called from the base's ProcessCompleted, after the click handler is removed and the finger
// hidden.
void HeroCardClickTutorial::ReleaseButtons() {
    KeepTheHeroChosen();
    SetOtherCardsInteractable(true);
    SetTabsInteractable(true);
    SetInteractable(TargetButton(), true);
}

// Acts only if the hero is unselected by now, as when the click toggled off a hero already chosen.
// The value is set before the event, so listeners see the hero as selected.
void HeroCardClickTutorial::KeepTheHeroChosen() const {
    const Uis::HeroCardUiManager* heroes = _heroes.Get();
    Uis::HeroCardUiController* hero = heroes ? heroes->TutorialHero() : nullptr;
    if (hero && !hero->IsSelected().Value()) {
        hero->IsSelected().SetValue(true);
        hero->OnSelected.Invoke(hero);  // the panel saves the choice
    }
}

void HeroCardClickTutorial::SetOtherCardsInteractable(bool interactable) const {
    const Uis::HeroCardUiManager* heroes = _heroes.Get();
    if (!heroes) {
        return;
    }
    const auto& cards = heroes->HeroCards();
    // Starts at 1 because card 0 is the one the step points at and must stay clickable.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (const Uis::HeroCardUiController* card = cards[i].Get()) {
            SetInteractable(card->Button(), interactable);
        }
    }
}

void HeroCardClickTutorial::SetTabsInteractable(bool interactable) const {
    const Managers::NavigationMenuPageButtonManager* row =
        MenuService().NavigationMenuPageButtonManager();
    if (!row) {
        return;
    }
    for (const Uis::NavigationMenuPageButton* tab :
         {row->SoldierNavigationButton(), row->BattleNavigationButton()}) {
        // A missing tab passes null, which the helper skips.
        SetInteractable(tab ? tab->Button() : nullptr, interactable);
    }
}

}  // namespace Quillbarrow::Tutorials
