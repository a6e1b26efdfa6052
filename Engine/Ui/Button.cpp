#include "Engine/Ui/Button.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Ui/UiGroupState.h"

namespace Quillbarrow::Engine {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && !IsDestroyPending() &&
           UiGroupState::Of(Owner()).interactable;
}

bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    // Destruction is deferred to the end of the frame stage, so listeners that destroy the
    // button leave it intact until the click is over.
    _onClick.Invoke();
    return true;
}

}  // namespace Quillbarrow::Engine
