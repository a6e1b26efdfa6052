/*
 * Turns requests to enable or destroy a component into calls on its owner and scene, with flags
 * that stop repeats.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Engine {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Only the flag changes while the object is not live or is inactive in its hierarchy; no
    // callback runs from here.
    if (!_owner->IsLive() || !_owner->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        _owner->RunComponentEnable(*this);
    } else {
        _owner->RunComponentDisable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enableRun;
}

void Component::Destroy() {
    if (_destroyPending || !_lifetime.IsAlive()) {
        return;
    }
    _destroyPending = true;
    _owner->GetScene().QueueDestroy(*this);
}

}  // namespace Quillbarrow::Engine
