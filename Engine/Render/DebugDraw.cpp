/*
 * Turns a duration into an end time on the game clock and queues the line on the render module;
 * without a module the call does nothing.
 */
#include "Engine/Render/DebugDraw.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/RenderModule.h"

namespace Quillbarrow::Engine {

void DebugDraw::Line(Float3 from, Float3 to, Color color, float durationSeconds) {
    RenderModule* module = RenderModule::Find();
    if (!module) {
        return;
    }
    const double now = Runtime::Current().GetTime().TimeSinceStart();
    module->QueueDebugLine({from, to, color, now + static_cast<double>(durationSeconds)});
}

}  // namespace Quillbarrow::Engine
