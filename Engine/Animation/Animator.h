#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Engine/Animation/AnimatorParameter.h"
#include "Engine/Animation/AnimatorTransition.h"
#include "Engine/Animation/RuntimeAnimatorController.h"
#include "Engine/Core/Component.h"

namespace Quillbarrow::Engine {

struct AnimatorState;

// Runs a controller's state machine on its object, once a frame in its late callback (after
// the world has set this frame's parameters), on scaled time. A trigger stays set until a
// transition that tests it is taken. Swapping the controller starts the new one afresh: its
// default state, its parameters' starting values, no pending trigger.
//
// A clip drives sprite frames (by name, through BindSprite) and float curves: those named by a
// BindFloat, else "localPosition.x", "localPosition.y", "localScale.x", "localScale.y" and
// "localRotation" on the animator's own transform.
class Animator : public Component {
public:
    // The id of a parameter name; the same name gives the same id in every run.
    [[nodiscard]] static int StringToHash(std::string_view name);

    [[nodiscard]] const std::shared_ptr<const RuntimeAnimatorController>& Controller() const {
        return _controller;
    }
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);

    void SetBool(int id, bool value) { Set(id, AnimatorParameterType::Bool, value ? 1 : 0); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    [[nodiscard]] bool GetBool(int id) const { return Get(id) != 0; }
    void SetInteger(int id, int value) { Set(id, AnimatorParameterType::Int, value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    [[nodiscard]] int GetInteger(int id) const { return Get(id); }
    void SetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 1); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 0); }
    [[nodiscard]] bool IsTriggerPending(int id) const { return Get(id) != 0; }

    // Empty while there is no controller.
    [[nodiscard]] const std::string& CurrentStateName() const;
    [[nodiscard]] float CurrentStateTime() const { return _stateTime; }
    [[nodiscard]] const std::shared_ptr<const AnimationClip>& CurrentClip() const { return _clip; }

    // Sinks stop being called once their target component is gone.
    void BindSprite(const Component& target, std::function<void(const std::string&)> show);
    void BindFloat(std::string property, const Component& target, std::function<void(float)> set);

    // One step of the machine: time, at most one transition, then the clip's values applied.
    void Evaluate(float deltaSeconds);

protected:
    void LateUpdate() override;

private:
    struct Value {
        int id;
        std::string name;
        AnimatorParameterType type;
        int value;
    };
    struct FloatSink {
        std::string property;
        LifetimeToken target;
        std::function<void(float)> set;
    };

    void Set(int id, AnimatorParameterType type, int value);
    [[nodiscard]] int Get(int id) const;
    [[nodiscard]] Value* Find(int id);
    [[nodiscard]] const Value* Find(int id) const;
    [[nodiscard]] const AnimatorState* State() const;
    void Enter(const AnimatorState& state);
    [[nodiscard]] bool TryTransition();
    [[nodiscard]] bool Holds(const AnimatorTransition& transition) const;
    void Consume(const AnimatorTransition& transition);
    [[nodiscard]] float NormalizedTime() const;
    void Apply();
    void ApplyCurve(const std::string& property, float value);
    void WarnOnce(int id, const std::string& message);

    std::shared_ptr<const RuntimeAnimatorController> _controller;
    std::vector<Value> _values;
    // An index, not a pointer: the controller's state list is only borrowed.
    int _stateIndex = -1;
    std::shared_ptr<const AnimationClip> _clip;
    float _stateTime = 0.0f;
    std::string _shownSprite;
    LifetimeToken _spriteTarget;
    std::function<void(const std::string&)> _showSprite;
    std::vector<FloatSink> _floatSinks;
    std::unordered_set<int> _warned;
};

}  // namespace Quillbarrow::Engine
