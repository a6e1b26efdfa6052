#pragma once

namespace Quillbarrow::Controllers {
class BattlePageController;
}
namespace Quillbarrow::Managers {
class NavigationMenuPageButtonManager;
}
namespace Quillbarrow::Uis {
class HeroCardUiManager;
}

namespace Quillbarrow::Abstracts::Services {

// The menu's parts that the menu tutorials point at.
class IMenuService {
public:
    virtual ~IMenuService() = default;

    [[nodiscard]] virtual Quillbarrow::Controllers::BattlePageController* BattlePage() const = 0;
    [[nodiscard]] virtual Quillbarrow::Managers::NavigationMenuPageButtonManager*
    NavigationMenuPageButtonManager() const = 0;
    // The hero panel; null when the menu has none.
    [[nodiscard]] virtual Quillbarrow::Uis::HeroCardUiManager* HeroCardUiManager() const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
