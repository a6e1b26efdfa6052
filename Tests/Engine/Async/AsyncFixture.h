#pragma once

#include <cstdint>

#include "Engine/Async/Async.h"
#include "Tests/Engine/Async/LiveProbe.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

// A runtime with the task scheduler, stepped at 60 fps on the fake clock.
class AsyncFixture : public RuntimeFixture {
protected:
    AsyncFixture() : _scheduler(Rt().EmplaceModule<Engine::Scheduler>()) {}

    Engine::Scheduler& Sched() { return _scheduler; }
    std::int64_t Frame() { return Rt().GetTime().FrameCount(); }

private:
    Engine::Scheduler& _scheduler;
};

}  // namespace Quillbarrow::Tests
