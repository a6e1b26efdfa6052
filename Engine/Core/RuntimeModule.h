#pragma once

#include "Engine/Core/FrameStage.h"

namespace Quillbarrow::Engine {

// A service the runtime owns and ticks at the frame stages it asks for.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    // Called for every stage, in module registration order within a stage.
    virtual void Tick(FrameStage stage) = 0;
};

}  // namespace Quillbarrow::Engine
