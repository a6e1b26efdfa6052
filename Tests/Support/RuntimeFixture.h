#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Tests {

// A runtime on a fake clock (60 fps steps) with the log captured, for tests that step frames.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture();
    ~RuntimeFixture() override;

    Engine::Runtime& Rt() { return *_runtime; }
    Engine::FakeClock& Clock() { return *_clock; }
    Engine::LogCapture& Logs() { return _log; }

    // Registers a scene built by the given function and loads it during the next frame.
    Engine::Scene& LoadScene(const std::string& name, std::function<void(Engine::Scene&)> build,
                             int buildIndex = -1);
    void Frames(int count) { _runtime->RunFrames(count); }

private:
    Engine::LogCapture _log;
    Engine::FakeClock* _clock = nullptr;
    std::unique_ptr<Engine::Runtime> _runtime;
};

}  // namespace Quillbarrow::Tests
