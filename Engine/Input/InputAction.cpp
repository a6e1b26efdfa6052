/*
 * Turns device state into the phases, value and press edges of one action. Enable joins the
 * registry of the current input system; device changes then go to ApplyButton or ApplyValue by
 * action type, and Disable leaves the registry again. Handlers run in the middle of these methods
 * and may disable or even destroy the action, so state is written before each event and a lifetime
 * token is checked before members are touched afterwards.
 */
#include "Engine/Input/InputAction.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputActionRegistry.h"
#include "Engine/Input/InputSystem.h"

namespace Quillbarrow::Engine {

namespace {
constexpr float PressPoint = 0.5f;

// The threshold is inclusive: a button at exactly 0.5 is held, one at 0.49 is not. A control that
// is no button is never held, whatever its value.
bool IsHeld(const InputControlValue& control) {
    return control.isButton && control.value.x >= PressPoint;
}
}  // namespace

InputAction::InputAction(InputActionSettings settings) : _settings(std::move(settings)) {}

InputAction::~InputAction() {
    // The link is weak, so an action that outlives the registry has nothing to leave.
    if (auto registry = _registry.lock()) {
        registry->Remove(*this);
    }
}

void InputAction::AddBinding(InputBinding binding) {
    const InputControl control = ResolveControlPath(binding.path);
    // A composite or an unresolved path stays listed in the bindings but gets no control, so it
    // never drives the action.
    if (control != InputControl::None && !binding.isComposite) {
        _controls.push_back({control, DeviceOf(control)});
    }
    _bindings.push_back(std::move(binding));
}

void InputAction::Enable() {
    if (IsEnabled()) {
        return;
    }
    _phase = InputActionPhase::Waiting;
    // Armed again by every Enable, so each enabling gets its own initial check.
    _initialCheckPending = _settings.initialStateCheck;
    InputSystem* system = Runtime::HasCurrent() ? InputSystem::Find() : nullptr;
    if (system) {
        _registry = system->Registry();
        system->Registry()->Add(*this);
    }
}

void InputAction::Disable() {
    if (!IsEnabled()) {
        return;
    }
    if (auto registry = _registry.lock()) {
        registry->Remove(*this);
    }
    _registry.reset();
    const bool inProgress =
        _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    // Cleared before canceled is raised, so its handlers read a zero value. The registry link is
    // gone too, which makes both per-frame edge queries false from here on.
    _value = {};
    _isPressed = false;
    if (inProgress) {
        const LifetimeToken alive = Lifetime();
        _phase = InputActionPhase::Canceled;
        _canceled.Invoke(*this);
        // A handler may have destroyed the action, and then even writing the phase would touch
        // freed memory. Until that write the action still counts as enabled, so an Enable called
        // by a canceled handler does nothing.
        if (!alive.IsAlive()) {
            return;
        }
    }
    _phase = InputActionPhase::Disabled;
}

// An edge is stored as the number of the update it happened in, so it expires by itself when the
// registry moves on. With stamp 7 the answer is true during update 7 and false from update 8, with
// nothing to reset.
bool InputAction::IsCurrent(long long update) const {
    const auto registry = _registry.lock();
    return registry && IsEnabled() && update == registry->CurrentUpdate();
}

bool InputAction::WasPressedThisFrame() const {
    return IsCurrent(_pressedUpdate);
}

bool InputAction::WasReleasedThisFrame() const {
    return IsCurrent(_releasedUpdate);
}

void InputAction::RunInitialStateCheck(const InputDeviceState& state) {
    if (!_initialCheckPending) {
        return;
    }
    // Cleared before any handler can run, so the check happens once per Enable.
    _initialCheckPending = false;
    const LifetimeToken alive = Lifetime();
    for (PointerDevice device : {PointerDevice::Mouse, PointerDevice::Touchscreen}) {
        // A device none of whose bound controls has state yet is skipped, so its default value is
        // not taken for real input.
        const bool known = std::any_of(_controls.begin(), _controls.end(), [&](const auto& bound) {
            return bound.device == device && ReadControl(bound.control, state).hasState;
        });
        if (known) {
            OnDeviceChanged(state, device);
        }
        if (!alive.IsAlive() || !IsEnabled()) {
            return;
        }
    }
}

void InputAction::OnDeviceChanged(const InputDeviceState& state, PointerDevice device) {
    const auto bound = std::find_if(_controls.begin(), _controls.end(),
                                    [device](const auto& entry) { return entry.device == device; });
    if (bound == _controls.end() || !IsEnabled()) {
        return;
    }
    // A button looks at its controls on all devices, while the other types read just the first
    // control bound on the device that changed.
    if (_settings.type == InputActionType::Button) {
        ApplyButton(state);
        return;
    }
    const InputControlValue control = ReadControl(bound->control, state);
    if (control.isButton) {
        TrackPress(IsHeld(control));
    }
    ApplyValue(control.value);
}

void InputAction::TrackPress(bool pressed) {
    // Only a change counts as an edge; repeated reports of a held button must not refresh the
    // stamp.
    if (pressed == _isPressed) {
        return;
    }
    _isPressed = pressed;
    const auto registry = _registry.lock();
    const long long update = registry ? registry->CurrentUpdate() : -1;
    (pressed ? _pressedUpdate : _releasedUpdate) = update;
}

void InputAction::ApplyButton(const InputDeviceState& state) {
    // One held control is enough. With mouse and touch both bound and held, letting go of the
    // mouse changes nothing; the release comes when the touch ends as well.
    const bool held = std::any_of(_controls.begin(), _controls.end(), [&](const auto& entry) {
        return IsHeld(ReadControl(entry.control, state));
    });
    if (held == _isPressed) {
        return;
    }
    // Edge and value are set before the events, so handlers already see the new state.
    TrackPress(held);
    _value = held ? Float2{1.0f, 0.0f} : Float2{};
    const LifetimeToken alive = Lifetime();
    if (held) {
        _phase = InputActionPhase::Started;
        _started.Invoke(*this);
        if (!alive.IsAlive() || !IsEnabled()) {
            return;
        }
        _phase = InputActionPhase::Performed;
        _performed.Invoke(*this);
        return;
    }
    Leave();
}

// For a Value action, (0,0) to (3,4) raises started and performed, a move to (5,4) performed
// alone, and a return to (0,0) canceled, after which it waits again. PassThrough raises only
// performed here, also for zero.
void InputAction::ApplyValue(Float2 value) {
    // Repeats are dropped except while waiting: a PassThrough action's first report is performed
    // even if it equals the stored zero.
    if (value == _value && _phase != InputActionPhase::Waiting) {
        return;
    }
    _value = value;
    const bool atDefault = value == Float2{};
    const LifetimeToken alive = Lifetime();
    if (_settings.type == InputActionType::Value && _phase == InputActionPhase::Waiting) {
        if (atDefault) {
            return;
        }
        _phase = InputActionPhase::Started;
        _started.Invoke(*this);
        if (!alive.IsAlive() || !IsEnabled()) {
            return;
        }
    } else if (_settings.type == InputActionType::Value && atDefault) {
        Leave();
        return;
    }
    _phase = InputActionPhase::Performed;
    _performed.Invoke(*this);
}

void InputAction::Leave() {
    const LifetimeToken alive = Lifetime();
    _phase = InputActionPhase::Canceled;
    _canceled.Invoke(*this);
    // A canceled handler that disabled the action has set the phase to Disabled, and writing
    // Waiting over that would enable it again outside the registry.
    if (alive.IsAlive() && IsEnabled()) {
        _phase = InputActionPhase::Waiting;
    }
}

}  // namespace Quillbarrow::Engine
