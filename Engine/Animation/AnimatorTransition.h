#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine {

// If and IfNot test a bool or a trigger; the others compare an int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

// A move from one state (or from any state when from is empty) to another, taken when every
// condition holds and, with an exit time, once the state has played that fraction of its clip.
// A transition from any state does not re-enter the state already playing unless allowed.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
};

}  // namespace Quillbarrow::Engine
