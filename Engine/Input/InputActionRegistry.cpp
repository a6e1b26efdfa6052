/*
 * Keeps non-owning pointers to actions, each listed at most once. Remove blanks the slot instead
 * of erasing it, so indexes held by a running loop stay valid until Compact closes the gaps.
 */
#include "Engine/Input/InputActionRegistry.h"

#include <algorithm>

namespace Quillbarrow::Engine {

void InputActionRegistry::Add(InputAction& action) {
    if (std::find(_actions.begin(), _actions.end(), &action) == _actions.end()) {
        _actions.push_back(&action);
    }
}

void InputActionRegistry::Remove(const InputAction& action) {
    std::replace(_actions.begin(), _actions.end(), const_cast<InputAction*>(&action),
                 static_cast<InputAction*>(nullptr));
}

void InputActionRegistry::Compact() {
    std::erase(_actions, nullptr);
}

}  // namespace Quillbarrow::Engine
