#pragma once

#include <vector>

#include "Engine/Input/PointerEvent.h"

namespace Quillbarrow::Engine {

// Where the input system gets its pointer events from: the SDL event queue in the game, a script
// in tests. Drained once a frame, in the order the events happened.
class IPointerEventSource {
public:
    virtual ~IPointerEventSource() = default;
    virtual void Drain(std::vector<PointerEvent>& into) = 0;
};

}  // namespace Quillbarrow::Engine
