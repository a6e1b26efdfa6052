/*
 * Owns the action maps and control schemes and finds them by exact name with a linear search,
 * where the first match in order of adding wins. Each map has its own heap allocation, so
 * references from AddMap stay valid as the list grows. Enabling and disabling are passed on to
 * each map in turn.
 */
#include "Engine/Input/InputActionAsset.h"

namespace Quillbarrow::Engine {

InputActionMap& InputActionAsset::AddMap(std::string name, std::string id) {
    _maps.push_back(std::make_unique<InputActionMap>(std::move(name), std::move(id)));
    return *_maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : _maps) {
        if (map->Name() == name) {
            return map.get();
        }
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // The split is at the first slash, so "Player/Move/Up" asks map "Player" for "Move/Up". Once
    // there is a slash, no other map is tried.
    if (const auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    // A bare name used in several maps yields the action of the earliest one; the path form
    // reaches the others.
    for (const auto& map : _maps) {
        if (InputAction* action = map->FindAction(nameOrPath)) {
            return action;
        }
    }
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& scheme : _schemes) {
        if (scheme.name == name) {
            return &scheme;
        }
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) {
        map->Disable();
    }
}

}  // namespace Quillbarrow::Engine
