/*
 * Owns a group of input actions and forwards enable and disable to each in the order added. Lookup
 * by name returns the first match, so a later duplicate is reachable only by index.
 */
#include "Engine/Input/InputActionMap.h"

#include <algorithm>
#include <cctype>

namespace Quillbarrow::Engine {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    // Taking unsigned char keeps tolower defined for bytes above 127; names of different length
    // compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
}  // namespace

InputAction& InputActionMap::AddAction(InputActionSettings settings) {
    _actions.push_back(std::make_unique<InputAction>(std::move(settings)));
    // The action lives on the heap, so this reference survives growth of the vector.
    return *_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : _actions) {
        if (SameName(action->Name(), name)) {
            return action.get();
        }
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : _actions) {
        action->Disable();
    }
}

bool InputActionMap::IsEnabled() const {
    // all_of is true for an empty range, so an empty map is excluded explicitly.
    return !_actions.empty() && std::all_of(_actions.begin(), _actions.end(),
                                            [](const auto& action) { return action->IsEnabled(); });
}

}  // namespace Quillbarrow::Engine
