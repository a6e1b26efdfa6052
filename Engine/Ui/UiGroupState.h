#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Quillbarrow::Engine {

// What the canvas groups above (and on) an object allow it.
struct UiGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state seen by the object, given the state of its parent.
    [[nodiscard]] UiGroupState Under(const GameObject& object) const {
        UiGroupState state = *this;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
        return state;
    }

    // Walks from the root down to the object.
    [[nodiscard]] static UiGroupState Of(const GameObject& object) {
        const GameObject* parent = object.Parent();
        const UiGroupState above = parent ? Of(*parent) : UiGroupState{};
        return above.Under(object);
    }
};

}  // namespace Quillbarrow::Engine
