/*
 * Runs a state machine described by a shared controller that it only reads; the parameter values,
 * the current state and the time spent in it are kept here. Each LateUpdate advances that time,
 * takes at most one transition, then sends the clip's sprite and curve values to their targets.
 * SetController has to come before parameters are set, as it creates their values and enters the
 * default state; without a state, Evaluate does nothing. Parameters are found by the hash of their
 * name.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a: stable across runs and platforms
    // Unsigned, so that bytes above 127 are not sign-extended before the xor, which would change
    // the hash.
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    // Values, warnings and state belong to the old controller and go with it; the bound sprite
    // target and float sinks stay.
    _values.clear();
    _warned.clear();
    _stateIndex = -1;
    _clip.reset();
    if (!_controller) {
        return;
    }
    const AnimatorController& machine = _controller->Machine();
    for (const AnimatorParameter& parameter : machine.Parameters()) {
        _values.push_back(
            {StringToHash(parameter.name), parameter.name, parameter.type, parameter.defaultValue});
    }
    // If the default state is not found, the index stays -1 and the animator stands still, though
    // its parameters can be set.
    if (const AnimatorState* start = machine.FindState(machine.DefaultState())) {
        Enter(*start);
    }
}

const AnimatorState* Animator::State() const {
    if (!_controller || _stateIndex < 0) {
        return nullptr;
    }
    const auto& states = _controller->Machine().States();
    return static_cast<std::size_t>(_stateIndex) < states.size() ? &states[_stateIndex] : nullptr;
}

const std::string& Animator::CurrentStateName() const {
    // Lives for the whole run, so a reference to it can be returned when there is no state.
    static const std::string none;
    const AnimatorState* state = State();
    return state ? state->name : none;
}

Animator::Value* Animator::Find(int id) {
    const auto it = std::find_if(_values.begin(), _values.end(),
                                 [id](const Value& value) { return value.id == id; });
    return it == _values.end() ? nullptr : &*it;
}

const Animator::Value* Animator::Find(int id) const {
    // The other overload changes nothing itself, and the result is made const again on return.
    return const_cast<Animator*>(this)->Find(id);
}

void Animator::WarnOnce(int id, const std::string& message) {
    // The insert succeeds only the first time, so a mistake repeated each frame is logged once
    // until the controller is set again. Parameter ids and hashes of missing state names share
    // this set.
    if (_warned.insert(id).second) {
        Log::Warning(message);
    }
}

void Animator::Set(int id, AnimatorParameterType type, int value) {
    Value* parameter = Find(id);
    // A parameter of another type is refused and keeps the value it had.
    if (!parameter || parameter->type != type) {
        WarnOnce(id, "Animator on \"" + Owner().Name() + "\": no such parameter of that type (id " +
                         std::to_string(id) + ").");
        return;
    }
    parameter->value = value;
}

// An unknown id reads as 0, without a warning.
int Animator::Get(int id) const {
    const Value* parameter = Find(id);
    return parameter ? parameter->value : 0;
}

void Animator::BindSprite(const Component& target, std::function<void(const std::string&)> show) {
    // The lifetime is kept so that Apply can tell when the component is gone and leave the
    // callback alone.
    _spriteTarget = target.Lifetime();
    _showSprite = std::move(show);
    // Makes the next Apply send the current sprite to the new target even if it has not changed.
    _shownSprite.clear();
}

void Animator::BindFloat(std::string property, const Component& target,
                         std::function<void(float)> set) {
    _floatSinks.push_back({std::move(property), target.Lifetime(), std::move(set)});
}

void Animator::LateUpdate() {
    Evaluate(Runtime::Current().GetTime().DeltaTime());
}

void Animator::Evaluate(float deltaSeconds) {
    const AnimatorState* state = State();
    if (!state) {
        return;
    }
    // Advanced before the transitions are tried, so exit times count this frame: at speed 2, a
    // step of 0.1 s adds 0.2 s.
    _stateTime += deltaSeconds * state->speed;
    (void)TryTransition();
    // Comes after the transition, so a newly entered state shows its first sprite and curve values
    // in the same frame.
    Apply();
}

void Animator::Enter(const AnimatorState& state) {
    const auto& states = _controller->Machine().States();
    // The index is the distance from the list's start, so the state has to be an element of this
    // controller's own list, not a copy.
    _stateIndex = static_cast<int>(&state - states.data());
    _clip = _controller->ClipOf(state);
    _stateTime = 0.0f;
    _shownSprite.clear();
}

float Animator::NormalizedTime() const {
    const float length = _clip ? _clip->Length() : 0.0f;
    // Not wrapped for loops: 3 s into a 2 s clip gives 1.5, so an exit time above 1 waits for a
    // later round. A state without a clip or length counts as played once, so exit times up to 1
    // pass immediately.
    return length > 0.0f ? _stateTime / length : 1.0f;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && NormalizedTime() < transition.exitTime) {
        return false;
    }
    // With no conditions this is true, and the exit time alone decides. A condition on an unknown
    // parameter fails the transition.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) {
                           const Value* value = Find(StringToHash(condition.parameter));
                           if (!value) {
                               return false;
                           }
                           switch (condition.mode) {
                               case AnimatorConditionMode::If:
                                   return value->value != 0;
                               case AnimatorConditionMode::IfNot:
                                   return value->value == 0;
                               case AnimatorConditionMode::Greater:
                                   return value->value > condition.threshold;
                               case AnimatorConditionMode::Less:
                                   return value->value < condition.threshold;
                               case AnimatorConditionMode::Equals:
                                   return value->value == condition.threshold;
                               case AnimatorConditionMode::NotEqual:
                                   return value->value != condition.threshold;
                           }
                           return false;
                       });
}

// Resets triggers alone; parameters of other types keep their values. It runs only for the
// transition taken, so a trigger stays set until one uses it.
void Animator::Consume(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        Value* value = Find(StringToHash(condition.parameter));
        if (value && value->type == AnimatorParameterType::Trigger) {
            value->value = 0;
        }
    }
}

bool Animator::TryTransition() {
    const AnimatorController& machine = _controller->Machine();
    const std::string current = CurrentStateName();
    // Transitions with an empty from, which apply in any state, are all tried before those of the
    // current state. Within each pass the first in list order that holds wins.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : machine.Transitions()) {
            const bool applies = fromAny ? transition.from.empty() : transition.from == current;
            // Without this test, an any-state transition whose condition stays true would enter
            // its own target again every frame and keep its time at 0.
            if (!applies ||
                (fromAny && transition.to == current && !transition.canTransitionToSelf)) {
                continue;
            }
            if (!Holds(transition)) {
                continue;
            }
            const AnimatorState* target = machine.FindState(transition.to);
            if (!target) {
                WarnOnce(StringToHash(transition.to),
                         "Animator controller \"" + _controller->Name() + "\" has no state \"" +
                             transition.to + "\".");
                // Skipped before Consume, so its triggers stay set for a later transition in the
                // list.
                continue;
            }
            Consume(transition);
            Enter(*target);
            return true;
        }
    }
    return false;
}

void Animator::Apply() {
    if (!_clip) {
        return;
    }
    const float local = _clip->LocalTime(_stateTime);
    const std::string* sprite = _clip->SpriteAt(local);
    // The sprite is sent only when its name changes, and is noted as shown only if the target was
    // alive to receive it.
    if (sprite && *sprite != _shownSprite && _showSprite && _spriteTarget.IsAlive()) {
        _shownSprite = *sprite;
        _showSprite(*sprite);
    }
    for (const FloatCurve& curve : _clip->Curves()) {
        ApplyCurve(curve.property, curve.Evaluate(local));
    }
}

void Animator::ApplyCurve(const std::string& property, float value) {
    bool bound = false;
    for (const FloatSink& sink : _floatSinks) {
        if (sink.property == property) {
            // Set even when the target is gone, so a property that was once bound never falls back
            // to this object's own transform.
            bound = true;
            if (sink.target.IsAlive()) {
                sink.set(value);
            }
        }
    }
    if (bound) {
        return;
    }
    // Unbound properties with these names drive the animator's own transform. Any other name
    // changes nothing, since position and scale are then written back as they were read.
    Transform& transform = GetTransform();
    Float3 position = transform.LocalPosition();
    Float3 scale = transform.LocalScale();
    if (property == "localPosition.x") {
        position.x = value;
    } else if (property == "localPosition.y") {
        position.y = value;
    } else if (property == "localScale.x") {
        scale.x = value;
    } else if (property == "localScale.y") {
        scale.y = value;
    } else if (property == "localRotation") {
        transform.SetLocalRotation(value);
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

}  // namespace Quillbarrow::Engine
