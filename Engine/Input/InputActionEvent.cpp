/*
 * Removes and calls an action's handlers in order of adding, and stays valid when a handler
 * changes the list or destroys the action.
 */
#include "Engine/Input/InputActionEvent.h"

#include <algorithm>

#include "Engine/Input/InputAction.h"

namespace Quillbarrow::Engine {

bool InputActionEvent::Remove(Handle handle) {
    const auto it = std::find_if(_handlers.begin(), _handlers.end(),
                                 [handle](const auto& entry) { return entry.first == handle; });
    if (it == _handlers.end()) {
        return false;
    }
    _handlers.erase(it);
    return true;
}

bool InputActionEvent::Contains(Handle handle) const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [handle](const auto& entry) { return entry.first == handle; });
}

void InputActionEvent::Invoke(const InputAction& action) const {
    const LifetimeToken alive = action.Lifetime();
    // The copy lets handlers add or remove others without upsetting the loop; one added now waits
    // for the next Invoke.
    const auto snapshot = _handlers;
    for (const auto& [handle, handler] : snapshot) {
        // Tested before the list is looked at, because the event is a member of its action and
        // dies with it.
        if (!alive.IsAlive()) {
            return;
        }
        // If handler 1 removes 2 out of 1, 2, 3, the copy still holds 2, but only 3 is called.
        if (Contains(handle)) {
            handler(action);
        }
    }
}

}  // namespace Quillbarrow::Engine
