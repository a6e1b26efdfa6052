#pragma once

#include "Scripts/Concretes/Tutorials/BaseShopButtonTutorial.h"

namespace Quillbarrow::Tutorials {

// Points at the fight button; its click starts the wave and turns every shop button on again.
class FightButtonClickTutorial final : public BaseShopButtonTutorial {
public:
    explicit FightButtonClickTutorial(const Services& services)
        : BaseShopButtonTutorial(services, services.shopService.FightButton()) {}

protected:
    void PrepareButtons() override { SetButtonInteractable(true); }
    void ReleaseButtons() override { ShopService().EnableAllButtons(); }
};

}  // namespace Quillbarrow::Tutorials
