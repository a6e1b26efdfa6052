#pragma once

#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

class SpriteLibrary;

// Where a frame's draw list goes: an SDL renderer, or a recorder in tests. Draw is called once a
// frame at the draw stage, Present at the present stage.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Draw(const DrawList& list, const SpriteLibrary& sprites) = 0;
    virtual void Present() = 0;
};

}  // namespace Quillbarrow::Engine
