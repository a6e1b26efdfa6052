/*
 * Keeps the menu's tabs exclusive: a click on one tab deselects the others, and a delayed task
 * makes the first selection after start. Click handlers are attached only while the component is
 * enabled, and empty entries in the row are skipped.
 */
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"

#include <algorithm>

#include "Engine/Async/Async.h"

namespace Quillbarrow::Managers {

using Handler = Engine::Delegate<void(Uis::NavigationMenuPageButton*)>;

void NavigationMenuPageButtonManager::OnEnable() {
    for (const auto& button : _buttons) {
        if (button) {
            button->OnButtonClicked.Add(
                Handler::Bind<&NavigationMenuPageButtonManager::HandleOnButtonClicked>(*this));
        }
    }
}

void NavigationMenuPageButtonManager::OnDisable() {
    for (const auto& button : _buttons) {
        if (button) {
            // Removal works by an equal delegate, so it must bind the same method and object as
            // OnEnable.
            button->OnButtonClicked.Remove(
                Handler::Bind<&NavigationMenuPageButtonManager::HandleOnButtonClicked>(*this));
        }
    }
}

void NavigationMenuPageButtonManager::HandleOnButtonClicked(
    Uis::NavigationMenuPageButton* clicked) {
    for (const auto& button : _buttons) {
        if (button && !button.Is(clicked)) {
            button->IsSelected().SetValue(false);
        }
    }
}

void NavigationMenuPageButtonManager::Start() {
    Engine::Forget(StartAsync(), "NavigationMenuPageButtonManager.Start");
}

Engine::Task<> NavigationMenuPageButtonManager::StartAsync() {
    co_await Engine::Delay(StartSelectionMilliseconds);
    if (_buttons.empty()) {
        co_return;
    }
    // The empty check has to come first, as size() - 1 would wrap around on an empty row. One tab
    // gives index 0, two or more give 1.
    const std::size_t selected = std::min(StartTab, _buttons.size() - 1);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (Uis::NavigationMenuPageButton* button = _buttons[i].Get()) {
            button->IsSelected().SetValue(i == selected);
        }
    }
}

}  // namespace Quillbarrow::Managers
