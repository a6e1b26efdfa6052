#include "App/Application.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "App/CommandLine.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RealClock.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

int Application::Main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.showHelp || !line.error.empty()) {
        if (!line.error.empty()) {
            std::fprintf(stderr, "quillbarrow: %s\n", line.error.c_str());
        }
        std::fputs(CommandLine::Usage().c_str(), line.showHelp ? stdout : stderr);
        return line.showHelp ? 0 : 2;
    }
    std::unique_ptr<IClock> clock;
    if (line.headless) {
        clock = std::make_unique<FakeClock>();
    } else {
        clock = std::make_unique<RealClock>();
    }
    Runtime runtime(std::move(clock), line.contentDir.empty()
                                          ? Resources::DefaultContentRoot()
                                          : std::filesystem::path(line.contentDir));
    const int frames = line.frames < 0 ? 600 : line.frames;
    runtime.RunFrames(frames);
    Log::Info("Ran " + std::to_string(frames) + " frames.");
    return 0;
}

}  // namespace Quillbarrow::App
