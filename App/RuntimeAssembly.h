#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine {
class FakeClock;
class RecordingAudioBackend;
class ScriptedPointerEvents;
class SdlOffscreenRenderer;
class SdlWindow;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::App {

// Which backend serves each end of the runtime. The headless and the windowed game differ in
// these and in nothing else.
struct RuntimeBackends {
    enum class Clock { Fake, Real };
    // DrawListOnly keeps each frame's draw list and rasterizes nothing (the frame's own cost).
    enum class Render { Offscreen, Window, DrawListOnly };
    enum class Audio { Recording, Sdl };
    enum class Pointer { Scripted, Sdl };

    Clock clock = Clock::Fake;
    Render render = Render::Offscreen;
    Audio audio = Audio::Recording;
    Pointer pointer = Pointer::Scripted;

    // No display, no sound card: the fake clock, the offscreen renderer, recorded sound and a
    // scripted pointer.
    [[nodiscard]] static RuntimeBackends Headless() { return {}; }
    // The real clock, the window, SDL audio and SDL's mouse and touch events.
    [[nodiscard]] static RuntimeBackends Windowed() {
        return {Clock::Real, Render::Window, Audio::Sdl, Pointer::Sdl};
    }
};

struct RuntimeSettings {
    RuntimeBackends backends;
    std::filesystem::path contentRoot;    // empty: the default content folder
    std::filesystem::path dataDirectory;  // empty: the user's data directory
};

// The assembled game, current while it lives, and the backends its driver feeds or reads (null
// where another backend was chosen).
struct AssembledRuntime {
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::FakeClock* fakeClock = nullptr;
    Engine::SdlOffscreenRenderer* offscreen = nullptr;
    Engine::SdlWindow* window = nullptr;
    Engine::RecordingAudioBackend* recordedAudio = nullptr;
    std::shared_ptr<Engine::ScriptedPointerEvents> scriptedPointer;
};

// Builds the runtime the game runs on, for the app and the tests alike: the chosen backends, the
// service modules, the battle world with every game system, and the registered scenes. No scene
// is loaded yet.
class RuntimeAssembly {
public:
    static constexpr Engine::Int2 GameSize{Engine::Screen::DefaultWidth,
                                           Engine::Screen::DefaultHeight};

    // The order of the modules within every frame stage.
    [[nodiscard]] static std::vector<Engine::StageOrder> ModuleOrder();
    // Throws std::runtime_error when a backend cannot be made (no display, no font, ...).
    [[nodiscard]] static AssembledRuntime Assemble(const RuntimeSettings& settings);
};

}  // namespace Quillbarrow::App
