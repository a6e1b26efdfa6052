#pragma once

#include "Engine/Core/FrameStage.h"

namespace Quillbarrow::Engine {

// A service the runtime owns and ticks at the frame stages it serves.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    // The stages the runtime ticks this module at; the same for the module's whole life.
    [[nodiscard]] virtual FrameStages Stages() const = 0;
    // Called at each stage of Stages(), in the runtime's module order for that stage.
    virtual void Tick(FrameStage) {}
};

}  // namespace Quillbarrow::Engine
