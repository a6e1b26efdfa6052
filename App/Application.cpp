#include "App/Application.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "App/EngineShowcase.h"
#include "App/FrameLoop.h"
#include "App/InputSystemPointer.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlAudioOutput.h"
#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/RealClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

namespace {

constexpr Int2 GameSize{Screen::DefaultWidth, Screen::DefaultHeight};

// Loads the chosen scene, build index 0, or the showcase; false when the chosen one is unknown.
bool LoadFirstScene(SceneManager& scenes, const std::string& chosen) {
    if (!chosen.empty()) {
        if (!scenes.IsRegistered(chosen)) {
            std::fprintf(stderr, "quillbarrow: no scene named \"%s\"\n", chosen.c_str());
            return false;
        }
        scenes.LoadSceneAsync(chosen);
    } else if (scenes.HasBuildIndex(0)) {
        scenes.LoadSceneAsync(0);
    } else {
        scenes.LoadSceneAsync(EngineShowcase::SceneName);
    }
    return true;
}

std::filesystem::path ContentRoot(const CommandLine& line) {
    return line.contentDir.empty() ? Resources::DefaultContentRoot()
                                   : std::filesystem::path(line.contentDir);
}

SdlOffscreenRenderer& AddHeadlessModules(Runtime& runtime) {
    runtime.EmplaceModule<InputSystem>();
    auto target = std::make_unique<SdlOffscreenRenderer>(GameSize);
    SdlOffscreenRenderer& offscreen = *target;
    runtime.EmplaceModule<RenderModule>(std::move(target));
    runtime.EmplaceModule<AudioModule>(std::make_unique<RecordingAudioBackend>());
    return offscreen;
}

SdlWindow& AddWindowModules(Runtime& runtime) {
    // Input stage order: the pump feeds the pointer source, the input system drains it, then
    // the UI reads the merged pointer.
    auto& pump = runtime.EmplaceModule<SdlEventPump>();
    auto pointer = std::make_shared<SdlInputPointerSource>(GameSize);
    pump.AddListener([pointer](const SDL_Event& event) { pointer->Feed(event); });
    runtime.EmplaceModule<InputSystem>(pointer);
    auto target = std::make_unique<SdlWindow>(SdlWindowOptions{});
    SdlWindow& window = *target;
    runtime.EmplaceModule<RenderModule>(std::move(target));
    runtime.EmplaceModule<AudioModule>(OpenSdlAudioOutput());
    return window;
}

void AddServiceModules(Runtime& runtime, const CommandLine& line) {
    runtime.EmplaceModule<UiModule>().SetPointerSource(std::make_shared<InputSystemPointer>());
    runtime.EmplaceModule<Physics2DModule>();
    runtime.EmplaceModule<Scheduler>();
    runtime.EmplaceModule<TweenManager>();
    runtime.EmplaceModule<Preferences>(line.dataDir.empty() ? Preferences::DefaultDirectory()
                                                            : std::filesystem::path(line.dataDir));
}

}  // namespace

int Application::Main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.showHelp || !line.error.empty()) {
        if (!line.error.empty()) {
            std::fprintf(stderr, "quillbarrow: %s\n", line.error.c_str());
        }
        std::fputs(CommandLine::Usage().c_str(), line.showHelp ? stdout : stderr);
        return line.showHelp ? 0 : 2;
    }
    int code = 1;
    try {
        code = Run(line);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillbarrow: %s\n", failure.what());
    }
    SDL_Quit();
    return code;
}

int Application::Run(const CommandLine& line) {
    std::unique_ptr<IClock> clock;
    if (line.headless) {
        clock = std::make_unique<FakeClock>();
    } else {
        clock = std::make_unique<RealClock>();
    }
    Runtime runtime(std::move(clock), ContentRoot(line));
    runtime.GetScreen().SetSize(GameSize.x, GameSize.y);
    SdlOffscreenRenderer* offscreen = nullptr;
    SdlWindow* window = nullptr;
    if (line.headless) {
        offscreen = &AddHeadlessModules(runtime);
    } else {
        window = &AddWindowModules(runtime);
    }
    AddServiceModules(runtime, line);
    // The battle world outlives scenes: one for the whole run.
    Systems::GameSystemSchedule::CreateDefaultWorld(runtime);

    Scenes::RegisterScenes(runtime);
    EngineShowcase::Register(runtime.Scenes());
    if (!LoadFirstScene(runtime.Scenes(), line.scene)) {
        return 2;
    }
    if (offscreen) {
        const int frames = line.frames < 0 ? FrameLoop::DefaultHeadlessFrames : line.frames;
        return FrameLoop::RunHeadless(runtime, *offscreen, frames, line.screenshot);
    }
    return FrameLoop::RunWindow(runtime, *window, line.frames, line.screenshot);
}

}  // namespace Quillbarrow::App
