/*
 * Draws the current frame count as a small pale-blue line near the screen's top left, asking the
 * runtime for the screen width and frame number on each OnGUI call.
 */
#include "App/ShowcaseOverlay.h"

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Gui.h"

namespace Quillbarrow::App {

void ShowcaseOverlay::OnGUI() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const float width = static_cast<float>(runtime.GetScreen().Width());
    Engine::GuiStyle style;
    style.fontSize = 16;
    style.textColor = Engine::Color(0.75f, 0.8f, 1.0f, 1.0f);
    Engine::Gui::Label({8.0f, 8.0f, width, 20.0f},
                       "frame " + std::to_string(runtime.GetTime().FrameCount()), style);
}

}  // namespace Quillbarrow::App
