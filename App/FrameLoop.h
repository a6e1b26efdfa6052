#pragma once

#include <filesystem>

namespace Quillbarrow::Engine {
class Runtime;
class SdlOffscreenRenderer;
class SdlWindow;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::App {

// Runs frames: headless for a fixed count on the fake clock, or in the window until it closes
// (or for a fixed count), paced to the runtime's frame-rate target.
class FrameLoop {
public:
    static constexpr int DefaultHeadlessFrames = 60;
    static constexpr int DefaultFrameRate = 60;

    // Returns the exit code; a screenshot that cannot be written is an error.
    static int RunHeadless(Engine::Runtime& runtime, Engine::SdlOffscreenRenderer& target,
                           int frames, const std::filesystem::path& screenshot);
    static int RunWindow(Engine::Runtime& runtime, Engine::SdlWindow& window, int frames,
                         const std::filesystem::path& screenshot);
};

}  // namespace Quillbarrow::App
