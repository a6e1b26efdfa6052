#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputAction.h"

namespace Quillbarrow::Engine {

// A named group of actions, enabled and disabled together.
class InputActionMap {
public:
    InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Id() const { return _id; }

    InputAction& AddAction(InputActionSettings settings);
    [[nodiscard]] std::size_t ActionCount() const { return _actions.size(); }
    [[nodiscard]] InputAction& ActionAt(std::size_t index) const { return *_actions[index]; }
    // By name, without regard to case, or null.
    [[nodiscard]] InputAction* FindAction(std::string_view name) const;

    void Enable();
    void Disable();
    [[nodiscard]] bool IsEnabled() const;

private:
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

}  // namespace Quillbarrow::Engine
