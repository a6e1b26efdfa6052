#pragma once

#include "Scripts/Concretes/Tutorials/BaseMenuButtonTutorial.h"
#include "Scripts/Concretes/Uis/NavigationMenuPageButton.h"

namespace Quillbarrow::Tutorials {

// Points at one tab. The step lets the tab be clicked, so its own click unlocks a locked tab,
// saves and selects it; the battle button waits until then.
class NavigationButtonClickTutorial final : public BaseMenuButtonTutorial {
public:
    NavigationButtonClickTutorial(const Services& services, Uis::NavigationMenuPageButton& tab)
        : BaseMenuButtonTutorial(services, tab.Button(),
                                 tab.FingerImage() ? &tab.FingerImage()->Owner() : nullptr),
          _navigationMenuPageButton(tab) {}

protected:
    void PrepareButtons() override;
    void ReleaseButtons() override;

private:
    void SetBattleButtonInteractable(bool interactable) const;

    Engine::Ref<Uis::NavigationMenuPageButton> _navigationMenuPageButton;
};

}  // namespace Quillbarrow::Tutorials
