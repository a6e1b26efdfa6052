#pragma once

namespace Quillbarrow::Abstracts::Uis {
class BaseButton;
}

namespace Quillbarrow::Abstracts::Services {

// The shop between waves: its fight button and nine priced upgrade buttons.
class IShopService {
public:
    virtual ~IShopService() = default;

    [[nodiscard]] virtual Uis::BaseButton& FightButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& WarriorUpgradeButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& ArcherUpgradeButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& WizardUpgradeButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& BonusUpgradeButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& MoreManaButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& ManaSpeedButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& ExtraNodeBuyingButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& HealUpgradeButton() = 0;
    [[nodiscard]] virtual Uis::BaseButton& GemUpgradeButton() = 0;
    // Every button interactable, the priced ones watching coins again.
    virtual void EnableAllButtons() = 0;
    // Every button non-interactable, the priced ones no longer watching coins.
    virtual void DisableAllButtons() = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
