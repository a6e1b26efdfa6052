#pragma once

namespace Quillbarrow::Engine {

// The fixed order of one frame. Modules hook the stages they serve; the runtime's own stages are
// SceneLoad, Update, LateUpdate and Gui.
enum class FrameStage {
    Input,       // backend events become this frame's input state
    SceneLoad,   // a requested scene load takes effect here
    Update,      // Start of newly enabled components, then Update, in hierarchy order
    Async,       // due coroutine tasks resume
    Tween,       // tweens advance
    World,       // the battle world updates its three groups
    LateUpdate,  // late callbacks
    Gui,         // immediate-mode GUI pass
    Draw,        // world, then UI, then the debug overlay
    Present,     // the frame is shown
    EndOfFrame,  // end-of-frame waits resume
};

inline constexpr int FrameStageCount = static_cast<int>(FrameStage::EndOfFrame) + 1;

}  // namespace Quillbarrow::Engine
