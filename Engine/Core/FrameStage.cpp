/*
 * Gives a frame stage its enumerator's name as text. The views point at string literals, so they
 * stay valid for the whole run and no caller has to own them.
 */
#include "Engine/Core/FrameStage.h"

namespace Quillbarrow::Engine {

std::string_view FrameStageName(FrameStage stage) {
    switch (stage) {
        case FrameStage::Input:
            return "Input";
        case FrameStage::SceneLoad:
            return "SceneLoad";
        case FrameStage::Update:
            return "Update";
        case FrameStage::Async:
            return "Async";
        case FrameStage::Tween:
            return "Tween";
        case FrameStage::World:
            return "World";
        case FrameStage::LateUpdate:
            return "LateUpdate";
        case FrameStage::Gui:
            return "Gui";
        case FrameStage::Draw:
            return "Draw";
        case FrameStage::Present:
            return "Present";
        case FrameStage::EndOfFrame:
            return "EndOfFrame";
    }
    // Reached only by a value that is no enumerator, such as FrameStageCount (11) cast to a stage.
    return "?";
}

}  // namespace Quillbarrow::Engine
