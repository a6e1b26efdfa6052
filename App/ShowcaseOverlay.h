#pragma once

#include "Engine/Core/Component.h"

namespace Quillbarrow::App {

// An immediate-mode label in the debug overlay: the frame number.
class ShowcaseOverlay : public Engine::Component {
protected:
    void OnGUI() override;
};

}  // namespace Quillbarrow::App
