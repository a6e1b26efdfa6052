#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/Services/IMenuService.h"
#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"

namespace Quillbarrow::Managers {

// The menu's service: its battle page and its tab row.
class MenuManager final : public Engine::Component, public Abstracts::Services::IMenuService {
public:
    MenuManager(Engine::Ref<Controllers::BattlePageController> battlePage,
                Engine::Ref<Managers::NavigationMenuPageButtonManager> navigation)
        : _battlePage(std::move(battlePage)), _navigation(std::move(navigation)) {}

    [[nodiscard]] Controllers::BattlePageController* BattlePage() const override {
        return _battlePage.Get();
    }
    [[nodiscard]] Managers::NavigationMenuPageButtonManager* NavigationMenuPageButtonManager()
        const override {
        return _navigation.Get();
    }

private:
    Engine::Ref<Controllers::BattlePageController> _battlePage;
    Engine::Ref<Managers::NavigationMenuPageButtonManager> _navigation;
};

}  // namespace Quillbarrow::Managers
