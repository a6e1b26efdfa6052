#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Input/InputActionEvent.h"
#include "Engine/Input/InputActionPhase.h"
#include "Engine/Input/InputActionType.h"
#include "Engine/Input/InputBinding.h"
#include "Engine/Input/InputControl.h"

namespace Quillbarrow::Engine {

class InputActionRegistry;

struct InputActionSettings {
    std::string name;
    std::string id;
    InputActionType type = InputActionType::Button;
    std::string expectedControlType;
    bool initialStateCheck = false;
};

// A named input with its bindings. While enabled, the input system feeds it every pointer change
// of a bound control, in order, and it raises started / performed / canceled as its value moves.
// Press and release edges are readable until the next input update, so for exactly one frame.
class InputAction {
public:
    explicit InputAction(InputActionSettings settings);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    [[nodiscard]] const std::string& Name() const { return _settings.name; }
    [[nodiscard]] const std::string& Id() const { return _settings.id; }
    [[nodiscard]] InputActionType Type() const { return _settings.type; }
    [[nodiscard]] const std::string& ExpectedControlType() const {
        return _settings.expectedControlType;
    }
    [[nodiscard]] bool InitialStateCheck() const { return _settings.initialStateCheck; }
    [[nodiscard]] const std::vector<InputBinding>& Bindings() const { return _bindings; }
    void AddBinding(InputBinding binding);

    // Enabling joins the current runtime's input system; without one the action stays silent.
    void Enable();
    void Disable();
    [[nodiscard]] bool IsEnabled() const { return _phase != InputActionPhase::Disabled; }
    [[nodiscard]] InputActionPhase Phase() const { return _phase; }

    InputActionEvent& Started() { return _started; }
    InputActionEvent& Performed() { return _performed; }
    InputActionEvent& Canceled() { return _canceled; }

    [[nodiscard]] Float2 ReadVector2() const { return _value; }
    [[nodiscard]] float ReadFloat() const { return _value.x; }
    [[nodiscard]] bool IsPressed() const { return _isPressed; }
    [[nodiscard]] bool WasPressedThisFrame() const;
    [[nodiscard]] bool WasReleasedThisFrame() const;

    [[nodiscard]] LifetimeToken Lifetime() const { return _lifetime.Token(); }

    // Driven by the input system.
    void RunInitialStateCheck(const InputDeviceState& state);
    void OnDeviceChanged(const InputDeviceState& state, PointerDevice device);

private:
    struct BoundControl {
        InputControl control;
        PointerDevice device;
    };

    void ApplyValue(Float2 value);
    void ApplyButton(const InputDeviceState& state);
    void TrackPress(bool pressed);
    [[nodiscard]] bool IsCurrent(long long update) const;
    void Leave();

    InputActionSettings _settings;
    std::vector<InputBinding> _bindings;
    std::vector<BoundControl> _controls;
    InputActionEvent _started;
    InputActionEvent _performed;
    InputActionEvent _canceled;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Float2 _value;
    bool _isPressed = false;
    bool _initialCheckPending = false;
    long long _pressedUpdate = -1;
    long long _releasedUpdate = -1;
    std::weak_ptr<InputActionRegistry> _registry;
    Engine::Lifetime _lifetime;
};

}  // namespace Quillbarrow::Engine
