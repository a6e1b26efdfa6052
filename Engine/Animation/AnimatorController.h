/*
 * Holds a state machine as plain data; nothing here advances time or tests a condition.
 * Transitions refer to states, and conditions to parameters, by name, and the add methods check
 * none of these names, so whoever fills the lists must keep them consistent. As a runtime
 * controller it is its own machine and plays each state's own clip.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorParameter.h"
#include "Engine/Animation/AnimatorState.h"
#include "Engine/Animation/AnimatorTransition.h"
#include "Engine/Animation/RuntimeAnimatorController.h"

namespace Quillbarrow::Engine {

// States with their clips, parameters and transitions. The first state added is the default
// unless another is named. Transitions are tried in the order added, those from any state first.
class AnimatorController final : public RuntimeAnimatorController {
public:
    explicit AnimatorController(std::string name) : _name(std::move(name)) {}

    void AddParameter(AnimatorParameter parameter) { _parameters.push_back(std::move(parameter)); }
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition) {
        _transitions.push_back(std::move(transition));
    }
    // Not checked against the states. A name set before any state is added stays, since AddState
    // only fills an empty default.
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return _states; }
    [[nodiscard]] const std::vector<AnimatorTransition>& Transitions() const {
        return _transitions;
    }
    [[nodiscard]] const std::string& DefaultState() const { return _defaultState; }
    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;
    [[nodiscard]] const AnimatorParameter* FindParameter(std::string_view name) const;

    // For Resources::Load; problems are logged (see AnimatorControllerReader).
    static std::shared_ptr<AnimatorController> LoadResource(const std::string& text,
                                                            const std::string& file);

    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] const AnimatorController& Machine() const override { return *this; }
    // Null for a state that has no clip.
    [[nodiscard]] std::shared_ptr<const AnimationClip> ClipOf(
        const AnimatorState& state) const override {
        return state.clip;
    }

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    // A name rather than a pointer into _states, so it survives the vector's reallocation.
    std::string _defaultState;
};

}  // namespace Quillbarrow::Engine
