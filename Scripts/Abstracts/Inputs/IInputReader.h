#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Abstracts::Inputs {

// The one pointer the game reads: where it is, and whether it went down or up this frame.
class IInputReader {
public:
    virtual ~IInputReader() = default;

    // Screen pixels.
    [[nodiscard]] virtual Engine::Float2 TouchPosition() const = 0;
    [[nodiscard]] virtual bool IsTouchDown() const = 0;
    [[nodiscard]] virtual bool IsTouchUp() const = 0;
};

}  // namespace Quillbarrow::Abstracts::Inputs
