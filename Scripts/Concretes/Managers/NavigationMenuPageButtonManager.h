#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Concretes/Uis/NavigationMenuPageButton.h"

namespace Quillbarrow::Managers {

// The menu's tab row: exactly one tab is selected at a time. Half a second after the menu opens
// it selects the battle tab (the second; the only one when there is one), silently.
class NavigationMenuPageButtonManager final : public Engine::Component {
public:
    static constexpr int StartSelectionMilliseconds = 500;
    static constexpr std::size_t StartTab = 1;

    explicit NavigationMenuPageButtonManager(
        std::vector<Engine::Ref<Uis::NavigationMenuPageButton>> buttons)
        : _buttons(std::move(buttons)) {}

    // Tabs 0 and 1; null when the row has no such tab.
    [[nodiscard]] Uis::NavigationMenuPageButton* SoldierNavigationButton() const { return At(0); }
    [[nodiscard]] Uis::NavigationMenuPageButton* BattleNavigationButton() const { return At(1); }
    [[nodiscard]] std::size_t Count() const { return _buttons.size(); }

    void HandleOnButtonClicked(Uis::NavigationMenuPageButton* clicked);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    [[nodiscard]] Uis::NavigationMenuPageButton* At(std::size_t index) const {
        return index < _buttons.size() ? _buttons[index].Get() : nullptr;
    }
    // Bound to this component.
    Engine::Task<> StartAsync();

    std::vector<Engine::Ref<Uis::NavigationMenuPageButton>> _buttons;
};

}  // namespace Quillbarrow::Managers
