/*
 * Turns the command line into one run of the program and the outcome into an exit code. Main stops
 * early on a bad command line or a help request; otherwise Run assembles the runtime, requests the
 * first scene and hands over to a frame loop. A bad command line or an unknown scene gives 2, a
 * caught exception 1, and otherwise the loop decides. The runtime lives inside Run, so it is gone
 * before Main shuts SDL down.
 */
#include "App/Application.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "App/EngineShowcase.h"
#include "App/FrameLoop.h"
#include "App/RuntimeAssembly.h"
#include "Engine/Backends/Sdl/SdlNoDisplayError.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

namespace {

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

}  // namespace

int Application::Main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // The error is tested before the help flag, so --help followed by an unknown option prints the
    // error and exits with 2.
    if (!line.error.empty()) {
        std::fprintf(stderr, "quillbarrow: %s\n", line.error.c_str());
        std::fputs(CommandLine::Usage().c_str(), stderr);
        return 2;
    }
    if (line.showHelp) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Stays 1 when Run throws, since the assignment below is then skipped.
    int code = 1;
    try {
        code = Run(line);
    } catch (const SdlNoDisplayError& failure) {
        std::fprintf(stderr,
                     "quillbarrow: %s\n"
                     "To run without a display: quillbarrow --headless [--frames N] "
                     "[--screenshot FILE.png]\n",
                     failure.what());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quillbarrow: %s\n", failure.what());
    }
    SDL_Quit();
    return code;
}

int Application::Run(const CommandLine& line) {
    RuntimeSettings settings;
    settings.backends = line.headless ? RuntimeBackends::Headless() : RuntimeBackends::Windowed();
    settings.contentRoot = line.contentDir;
    settings.dataDirectory = line.dataDir;
    const AssembledRuntime game = RuntimeAssembly::Assemble(settings);
    if (!LoadFirstScene(game.runtime->Scenes(), line.scene)) {
        return 2;
    }
    if (game.offscreen) {
        // The unset count of -1 becomes 60 here, while --frames 0 stays 0 and runs no frame.
        const int frames = line.frames < 0 ? FrameLoop::DefaultHeadlessFrames : line.frames;
        return FrameLoop::RunHeadless(*game.runtime, *game.offscreen, frames, line.screenshot);
    }
    return FrameLoop::RunWindow(*game.runtime, *game.window, line.frames, line.screenshot);
}

}  // namespace Quillbarrow::App
