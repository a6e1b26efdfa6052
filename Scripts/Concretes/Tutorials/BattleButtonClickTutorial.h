#pragma once

#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Tutorials/BaseMenuButtonTutorial.h"

namespace Quillbarrow::Tutorials {

// Points at the battle page's battle button; its own click starts the battle.
class BattleButtonClickTutorial final : public BaseMenuButtonTutorial {
public:
    BattleButtonClickTutorial(const Services& services, Uis::BattleNavigationButton& battleButton)
        : BaseMenuButtonTutorial(
              services, battleButton.Button(),
              battleButton.FingerImage() ? &battleButton.FingerImage()->Owner() : nullptr) {}

protected:
    void PrepareButtons() override {
        if (Engine::Button* button = TargetButton()) {
            button->SetInteractable(true);
        }
    }
};

}  // namespace Quillbarrow::Tutorials
