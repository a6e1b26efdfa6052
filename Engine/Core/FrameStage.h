#pragma once

#include <initializer_list>
#include <string_view>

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

[[nodiscard]] std::string_view FrameStageName(FrameStage stage);

// The stages a module serves.
class FrameStages {
public:
    constexpr FrameStages() = default;
    constexpr FrameStages(std::initializer_list<FrameStage> stages) {
        for (const FrameStage stage : stages) {
            _bits |= Bit(stage);
        }
    }

    [[nodiscard]] constexpr bool Contains(FrameStage stage) const {
        return (_bits & Bit(stage)) != 0;
    }
    [[nodiscard]] constexpr bool IsEmpty() const { return _bits == 0; }
    constexpr bool operator==(const FrameStages&) const = default;

private:
    static constexpr unsigned Bit(FrameStage stage) { return 1u << static_cast<unsigned>(stage); }

    unsigned _bits = 0;
};

}  // namespace Quillbarrow::Engine
