#pragma once

#include "Scripts/Concretes/Tutorials/BaseShopButtonTutorial.h"

namespace Quillbarrow::Tutorials {

// Points at one upgrade button with every other shop button off. The click buys as usual, paid
// or not, and completes the step; the button then stays off until a fight step turns the shop on.
class ShopButtonClickTutorial final : public BaseShopButtonTutorial {
public:
    using BaseShopButtonTutorial::BaseShopButtonTutorial;

protected:
    void PrepareButtons() override {
        ShopService().DisableAllButtons();
        SetButtonInteractable(true);
    }
    void ReleaseButtons() override { SetButtonInteractable(false); }
};

}  // namespace Quillbarrow::Tutorials
