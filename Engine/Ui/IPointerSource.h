#pragma once

#include "Engine/Input/PointerState.h"

namespace Quillbarrow::Engine {

// Where the UI reads the primary pointer from once a frame: the input system's merged pointer in
// the game, a script in tests.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    [[nodiscard]] virtual PointerState ReadPointer() = 0;
};

}  // namespace Quillbarrow::Engine
