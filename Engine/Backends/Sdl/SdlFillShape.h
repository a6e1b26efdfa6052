#pragma once

#include <vector>

#include "Engine/Math/Float2.h"
#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

// The visible part of a filled sprite as a convex fan in unit texture space (0..1, y down):
// the first point is the fan's centre.
class SdlFillShape {
public:
    [[nodiscard]] static std::vector<Float2> Fan(const SpriteFill& fill);
};

}  // namespace Quillbarrow::Engine
