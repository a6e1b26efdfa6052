/*
 * Fills and searches the lists of a state machine and loads one from JSON text. The lookups scan
 * in order and return pointers into the vectors, so a found pointer dangles once a later add
 * reallocates its list.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/AnimatorControllerReader.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

void AnimatorController::AddState(AnimatorState state) {
    // An empty default means none is chosen yet. The name is copied before the state is moved
    // from.
    if (_defaultState.empty()) {
        _defaultState = state.name;
    }
    _states.push_back(std::move(state));
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : _states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const AnimatorParameter& parameter : _parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadResource(const std::string& text,
                                                                     const std::string& file) {
    auto result = AnimatorControllerReader::ReadController(text, file);
    // Null when the text was unreadable.
    return std::move(result.value);
}

}  // namespace Quillbarrow::Engine
