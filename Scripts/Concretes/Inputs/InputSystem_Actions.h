#pragma once

#include <memory>
#include <string_view>

#include "Engine/Input/InputActionAsset.h"

namespace Quillbarrow::Engine {
class Resources;
}

namespace Quillbarrow::Inputs {

// The game's action map, "InputSystem_Actions", built from its JSON text in the content. Keeps
// the asset and finds every action of its two maps by name. A map or action the text lacks is
// reported once and reads as null.
class InputSystem_Actions {
public:
    static constexpr std::string_view ContentPath = "Input/InputSystem_Actions.json";

    struct PlayerActions {
        Engine::InputActionMap* map = nullptr;
        Engine::InputAction* TouchPosition = nullptr;
        Engine::InputAction* Touch = nullptr;
    };
    struct UIActions {
        Engine::InputActionMap* map = nullptr;
        Engine::InputAction* Navigate = nullptr;
        Engine::InputAction* Submit = nullptr;
        Engine::InputAction* Cancel = nullptr;
        Engine::InputAction* Point = nullptr;
        Engine::InputAction* Click = nullptr;
        Engine::InputAction* RightClick = nullptr;
        Engine::InputAction* MiddleClick = nullptr;
        Engine::InputAction* ScrollWheel = nullptr;
        Engine::InputAction* TrackedDevicePosition = nullptr;
        Engine::InputAction* TrackedDeviceOrientation = nullptr;
    };

    // Builds the asset from the content's file.
    explicit InputSystem_Actions(const Engine::Resources& resources);
    // Builds the asset from the given text instead of the content's.
    explicit InputSystem_Actions(std::string_view jsonText);

    [[nodiscard]] Engine::InputActionAsset& Asset() const { return *_asset; }
    [[nodiscard]] const PlayerActions& Player() const { return _player; }
    [[nodiscard]] const UIActions& UI() const { return _ui; }
    [[nodiscard]] const Engine::InputControlScheme* KeyboardMouseScheme() const;
    [[nodiscard]] const Engine::InputControlScheme* GamepadScheme() const;
    [[nodiscard]] const Engine::InputControlScheme* TouchScheme() const;
    [[nodiscard]] const Engine::InputControlScheme* JoystickScheme() const;
    [[nodiscard]] const Engine::InputControlScheme* XRScheme() const;

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

private:
    void FindActions();

    std::unique_ptr<Engine::InputActionAsset> _asset;
    PlayerActions _player;
    UIActions _ui;
};

}  // namespace Quillbarrow::Inputs
