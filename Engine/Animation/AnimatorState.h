#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"

namespace Quillbarrow::Engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state shows nothing
    float speed = 1.0f;
};

}  // namespace Quillbarrow::Engine
