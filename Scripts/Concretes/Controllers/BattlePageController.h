/*
 * Adds to the base page a reference to the battle button, handed over at construction, and leaves
 * the page behaviour itself to PageController.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/Controllers/PageController.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"

namespace Quillbarrow::Controllers {

// The menu's battle page, with the button that starts a battle.
class BattlePageController final : public Abstracts::Controllers::PageController {
public:
    explicit BattlePageController(Engine::Ref<Uis::BattleNavigationButton> battleNavigationButton)
        : _battleNavigationButton(std::move(battleNavigationButton)) {}

    // Null when the reference is empty, so check the result before use.
    [[nodiscard]] Uis::BattleNavigationButton* BattleButton() const {
        return _battleNavigationButton.Get();
    }

private:
    Engine::Ref<Uis::BattleNavigationButton> _battleNavigationButton;
};

}  // namespace Quillbarrow::Controllers
