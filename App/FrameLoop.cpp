/*
 * Drives the runtime frame by frame and turns a failed screenshot into exit code 1. The headless
 * loop runs without waiting and saves the picture after its last frame. The window loop sleeps
 * until a deadline, asks for the picture just before the last frame and checks for an error once
 * the loop is over. Both stop early when the runtime asks to quit.
 */
#include "App/FrameLoop.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

int FrameLoop::RunHeadless(Runtime& runtime, SdlOffscreenRenderer& target, int frames,
                           const std::filesystem::path& screenshot) {
    for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) {
        runtime.RunFrame();
    }
    if (screenshot.empty()) {
        return 0;
    }
    std::string error;
    if (!target.SavePng(screenshot, error)) {
        std::fprintf(stderr, "quillbarrow: %s\n", error.c_str());
        return 1;
    }
    Log::Info("Saved screenshot " + screenshot.string() + ".");
    return 0;
}

int FrameLoop::RunWindow(Runtime& runtime, SdlWindow& window, int frames,
                         const std::filesystem::path& screenshot) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (int i = 0; (frames < 0 || i < frames) && !runtime.QuitRequested(); ++i) {
        const bool last = frames >= 0 && i == frames - 1;
        if (last && !screenshot.empty()) {
            window.RequestScreenshot(screenshot);
        }
        runtime.RunFrame();
        const int target = runtime.GetTime().TargetFrameRate();
        // Adds to the previous deadline, not to the present time, so a late wake-up does not push
        // back later frames. A target of 60 gives 16,666,666 ns; zero or less falls back to
        // DefaultFrameRate, which also avoids a division by zero.
        next +=
            std::chrono::nanoseconds(1'000'000'000LL / (target > 0 ? target : DefaultFrameRate));
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;  // running late: do not try to catch up
        }
    }
    if (!window.ScreenshotError().empty()) {
        std::fprintf(stderr, "quillbarrow: %s\n", window.ScreenshotError().c_str());
        return 1;
    }
    return 0;
}

}  // namespace Quillbarrow::App
