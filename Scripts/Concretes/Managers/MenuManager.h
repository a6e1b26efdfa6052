/*
 * Gives the rest of the game one place to reach the menu's battle page, tab row and hero panel. It
 * holds references handed over at construction and resolves them on every call, so callers should
 * check the result for null.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/Services/IMenuService.h"
#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"

namespace Quillbarrow::Managers {

// The menu's service: its battle page, its tab row and its hero panel.
class MenuManager final : public Engine::Component, public Abstracts::Services::IMenuService {
public:
    // The hero panel may be omitted; HeroCardUiManager() then has nothing to return.
    MenuManager(Engine::Ref<Controllers::BattlePageController> battlePage,
                Engine::Ref<Managers::NavigationMenuPageButtonManager> navigation,
                Engine::Ref<Uis::HeroCardUiManager> heroes = {})
        : _battlePage(std::move(battlePage)),
          _navigation(std::move(navigation)),
          _heroes(std::move(heroes)) {}

    [[nodiscard]] Controllers::BattlePageController* BattlePage() const override {
        return _battlePage.Get();
    }
    // The method hides the type of the same name inside this class, so the return type needs its
    // namespace in front.
    [[nodiscard]] Managers::NavigationMenuPageButtonManager* NavigationMenuPageButtonManager()
        const override {
        return _navigation.Get();
    }
    [[nodiscard]] Uis::HeroCardUiManager* HeroCardUiManager() const override {
        return _heroes.Get();
    }

private:
    Engine::Ref<Controllers::BattlePageController> _battlePage;
    Engine::Ref<Managers::NavigationMenuPageButtonManager> _navigation;
    Engine::Ref<Uis::HeroCardUiManager> _heroes;
};

}  // namespace Quillbarrow::Managers
