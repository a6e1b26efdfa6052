#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"

namespace Quillbarrow::Engine {

class AnimatorController;
struct AnimatorState;

// What an animator runs: a state machine and the clip each of its states plays. A controller is
// its own machine; an override controller borrows another's and swaps some clips.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const AnimatorController& Machine() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const AnimationClip> ClipOf(
        const AnimatorState& state) const = 0;
};

}  // namespace Quillbarrow::Engine
