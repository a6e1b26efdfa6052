/*
 * Loads the input actions from JSON and resolves the maps and actions the game uses into plain
 * pointers, once, at construction. The text goes through ReadAsset, which falls back to the
 * built-in maps and at last to an empty asset, so there is an asset to search in either case.
 * FindActions then fills the player and UI groups by name; a name that is not found is logged and
 * left null, so users of a group must check its pointers. The scheme getters search the asset anew
 * at each call.
 */
#include "Scripts/Concretes/Inputs/InputSystem_Actions.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Input/InputActionAssetReader.h"

namespace Quillbarrow::Inputs {

namespace {

// A file that cannot be read becomes empty text, which leaves the choice of a fallback to
// ReadAsset.
std::string ContentText(const Engine::Resources& resources) {
    const auto text = resources.ReadText(InputSystem_Actions::ContentPath);
    return text.value_or(std::string());
}

// The maps the game cannot play without, for when the authored file cannot be read: the touch
// or the left button, and where it is.
constexpr const char* BuiltInMaps = R"({"name": "InputSystem_Actions", "maps": [
  {"name": "Player", "actions": [
     {"name": "TouchPosition", "type": "Value", "expectedControlType": "Vector2"},
     {"name": "Touch", "type": "Button"}],
   "bindings": [
     {"path": "<Mouse>/position", "action": "TouchPosition"},
     {"path": "<Touchscreen>/position", "action": "TouchPosition"},
     {"path": "<Mouse>/leftButton", "action": "Touch"},
     {"path": "<Touchscreen>/Press", "action": "Touch"}]},
  {"name": "UI", "actions": [
     {"name": "Navigate", "type": "PassThrough"}, {"name": "Submit", "type": "Button"},
     {"name": "Cancel", "type": "Button"}, {"name": "Point", "type": "PassThrough"},
     {"name": "Click", "type": "PassThrough"}, {"name": "RightClick", "type": "PassThrough"},
     {"name": "MiddleClick", "type": "PassThrough"}, {"name": "ScrollWheel", "type": "PassThrough"},
     {"name": "TrackedDevicePosition", "type": "PassThrough"},
     {"name": "TrackedDeviceOrientation", "type": "PassThrough"}],
   "bindings": [
     {"path": "<Mouse>/position", "action": "Point"},
     {"path": "<Touchscreen>/position", "action": "Point"},
     {"path": "<Mouse>/leftButton", "action": "Click"},
     {"path": "<Touchscreen>/Press", "action": "Click"}]}]})";

// Problems are reported by the reader; text that is no action map at all gives the built-in one.
std::unique_ptr<Engine::InputActionAsset> ReadAsset(std::string_view jsonText) {
    Engine::InputActionAssetReader::Result result =
        Engine::InputActionAssetReader::Read(jsonText, InputSystem_Actions::ContentPath);
    // Only a missing asset leads to the fallback. An asset that was read but lacks a map or action
    // is kept, and the lookups report the gap.
    if (!result.asset) {
        Engine::Log::Info(std::string(InputSystem_Actions::ContentPath) +
                          ": reading the built-in touch and mouse maps.");
        // The built-in maps declare each action that FindActions asks for, though some, such as
        // Navigate, have no binding there.
        result = Engine::InputActionAssetReader::Read(BuiltInMaps, "(built-in input maps)");
    }
    // The empty asset is the last resort: FindActions dereferences the pointer without a check, so
    // null must not get out of here.
    return result.asset ? std::move(result.asset)
                        : std::make_unique<Engine::InputActionAsset>("InputSystem_Actions");
}

Engine::InputActionMap* FindMap(const Engine::InputActionAsset& asset, std::string_view name) {
    Engine::InputActionMap* map = asset.FindActionMap(name);
    if (!map) {
        Engine::Log::Error("The input actions have no map \"" + std::string(name) + "\".");
    }
    return map;
}

Engine::InputAction* FindAction(const Engine::InputActionMap* map, std::string_view name) {
    // FindMap has already logged the missing map, so a lost UI map gives one error and not ten
    // more for its actions.
    if (!map) {
        return nullptr;
    }
    Engine::InputAction* action = map->FindAction(name);
    if (!action) {
        Engine::Log::Error("The input map \"" + map->Name() + "\" has no action \"" +
                           std::string(name) + "\".");
    }
    return action;
}

}  // namespace

// Delegates to the text constructor, so both ways of building end in the same fallback and lookup.
InputSystem_Actions::InputSystem_Actions(const Engine::Resources& resources)
    : InputSystem_Actions(ContentText(resources)) {}

// The asset is set in the initializer list because FindActions, in the body, already searches it.
InputSystem_Actions::InputSystem_Actions(std::string_view jsonText) : _asset(ReadAsset(jsonText)) {
    FindActions();
}

// The pointers lead into _asset, so replacing the asset would mean running this again. The names
// must match the JSON exactly as written there.
void InputSystem_Actions::FindActions() {
    _player.map = FindMap(*_asset, "Player");
    _player.TouchPosition = FindAction(_player.map, "TouchPosition");
    _player.Touch = FindAction(_player.map, "Touch");
    _ui.map = FindMap(*_asset, "UI");
    _ui.Navigate = FindAction(_ui.map, "Navigate");
    _ui.Submit = FindAction(_ui.map, "Submit");
    _ui.Cancel = FindAction(_ui.map, "Cancel");
    _ui.Point = FindAction(_ui.map, "Point");
    _ui.Click = FindAction(_ui.map, "Click");
    _ui.RightClick = FindAction(_ui.map, "RightClick");
    _ui.MiddleClick = FindAction(_ui.map, "MiddleClick");
    _ui.ScrollWheel = FindAction(_ui.map, "ScrollWheel");
    _ui.TrackedDevicePosition = FindAction(_ui.map, "TrackedDevicePosition");
    _ui.TrackedDeviceOrientation = FindAction(_ui.map, "TrackedDeviceOrientation");
}

// The built-in maps define no control schemes, so after that fallback there is none for this or
// the other scheme getters to find.
const Engine::InputControlScheme* InputSystem_Actions::KeyboardMouseScheme() const {
    return _asset->FindControlScheme("Keyboard&Mouse");
}

const Engine::InputControlScheme* InputSystem_Actions::GamepadScheme() const {
    return _asset->FindControlScheme("Gamepad");
}

const Engine::InputControlScheme* InputSystem_Actions::TouchScheme() const {
    return _asset->FindControlScheme("Touch");
}

const Engine::InputControlScheme* InputSystem_Actions::JoystickScheme() const {
    return _asset->FindControlScheme("Joystick");
}

const Engine::InputControlScheme* InputSystem_Actions::XRScheme() const {
    return _asset->FindControlScheme("XR");
}

}  // namespace Quillbarrow::Inputs
