/*
 * Unsubscribes the observer while its slot still exists, then lets go of it.
 */
#include "Engine/Reactive/Subscription.h"

namespace Quillbarrow::Engine {

void Subscription::Dispose() {
    if (auto slot = _slot.lock()) {
        slot->Unsubscribe();
    }
    _slot.reset();
}

}  // namespace Quillbarrow::Engine
