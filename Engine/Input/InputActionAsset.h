#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputControlScheme.h"

namespace Quillbarrow::Engine {

// Action maps and control schemes read from JSON (see InputActionAssetReader for the format).
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }

    InputActionMap& AddMap(std::string name, std::string id);
    [[nodiscard]] std::size_t MapCount() const { return _maps.size(); }
    [[nodiscard]] InputActionMap& MapAt(std::size_t index) const { return *_maps[index]; }
    [[nodiscard]] InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name looked up in every map in order; null when absent.
    [[nodiscard]] InputAction* FindAction(std::string_view nameOrPath) const;

    void AddControlScheme(InputControlScheme scheme) { _schemes.push_back(std::move(scheme)); }
    [[nodiscard]] const std::vector<InputControlScheme>& ControlSchemes() const { return _schemes; }
    [[nodiscard]] const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _schemes;
};

}  // namespace Quillbarrow::Engine
