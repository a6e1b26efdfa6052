#pragma once

#include <string>

namespace Quillbarrow::Engine {

enum class AnimatorParameterType { Bool, Int, Trigger };

// A controller's parameter and its starting value (a bool or trigger starts set when not 0).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    int defaultValue = 0;
};

}  // namespace Quillbarrow::Engine
