#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorOverrideController.h"

namespace Quillbarrow::Engine {

// Reads controllers and override controllers from JSON.
//   Controller: {"name", "parameters": [{"name", "type": "bool" | "int" | "trigger",
//     "default"}], "clips": [Clip], "states": [{"name", "clip", "speed"}], "defaultState",
//     "transitions": [{"from" (absent or "" for any state), "to", "hasExitTime", "exitTime",
//     "canTransitionToSelf", "conditions": [{"parameter", "mode": "If" | "IfNot" | "Greater" |
//     "Less" | "Equals" | "NotEqual", "threshold"}]}]}
//   Clip: {"name", "loop", "framesPerSecond", "sprites": [names], "length",
//     "curves": [{"property", "keys": [[time, value], ...]}]}
//   Override: {"name", "controller": <content path of the controller>, "clips": [Clip],
//     "overrides": {<original clip name>: <clip name>}}
// Read by ContentReader, whose error policy holds: problems are reported as
// "<file>: <field path>: ..." and the faulty part is left out (a state without its clip, a
// transition or a parameter dropped); the rest still loads. Only a text that is not a JSON
// object, or an override whose controller cannot be loaded, gives no value.
class AnimatorControllerReader {
public:
    using ControllerSource =
        std::function<std::shared_ptr<const AnimatorController>(const std::string& path)>;

    template <class T>
    struct Result {
        std::shared_ptr<T> value;  // null when the text cannot be used at all
        std::vector<std::string> errors;
    };

    [[nodiscard]] static Result<AnimatorController> ReadController(std::string_view jsonText,
                                                                   std::string_view file);
    [[nodiscard]] static Result<AnimatorOverrideController> ReadOverride(
        std::string_view jsonText, std::string_view file, const ControllerSource& controllers);
};

}  // namespace Quillbarrow::Engine
