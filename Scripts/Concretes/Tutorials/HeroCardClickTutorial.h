#pragma once

#include "Scripts/Concretes/Tutorials/BaseMenuButtonTutorial.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"

namespace Quillbarrow::Tutorials {

// Points at the first hero card; the other cards wait from the step's building on, and the tabs
// while it runs, so the first card is the one chosen. The card's click toggles its choice: a card
// already chosen (the default hero on a first launch) is chosen again once the click is through.
class HeroCardClickTutorial final : public BaseMenuButtonTutorial {
public:
    HeroCardClickTutorial(const Services& services, Uis::HeroCardUiManager& heroes);

protected:
    void PrepareButtons() override;
    void ReleaseButtons() override;

private:
    void SetOtherCardsInteractable(bool interactable) const;
    void SetTabsInteractable(bool interactable) const;
    void KeepTheHeroChosen() const;

    Engine::Ref<Uis::HeroCardUiManager> _heroes;
};

}  // namespace Quillbarrow::Tutorials
