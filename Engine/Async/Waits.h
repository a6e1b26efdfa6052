#pragma once

#include <type_traits>
#include <utility>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/ConditionWait.h"
#include "Engine/Async/SchedulerWait.h"

namespace Quillbarrow::Engine {

// Waits on scaled time (Time::TimeSinceStart). The task resumes at the first Async tick after
// the await at which at least `milliseconds` of scaled time have passed since the await (a
// nanosecond of rounding is forgiven). On the fake clock's 60 fps steps, Delay(2000) awaited
// during frame F resumes in the Async stage of frame F + 120; Delay(0) awaited during Update
// resumes in the same frame's Async stage. A time scale of 0 holds every delay.
[[nodiscard]] inline SchedulerWait Delay(int milliseconds, CancellationToken token = {}) {
    const double seconds = milliseconds > 0 ? milliseconds / 1000.0 : 0.0;
    return SchedulerWait(internal::WaitKind::Timer, std::move(token), seconds);
}

// Resumes at the Async stage of the next frame.
[[nodiscard]] inline SchedulerWait NextFrame(CancellationToken token = {}) {
    return SchedulerWait(internal::WaitKind::NextFrame, std::move(token));
}

// Resumes at the EndOfFrame stage: this frame's when awaited before it, else the next frame's.
[[nodiscard]] inline SchedulerWait EndOfFrame(CancellationToken token = {}) {
    return SchedulerWait(internal::WaitKind::EndOfFrame, std::move(token));
}

template <class Predicate>
[[nodiscard]] ConditionWait<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate,
                                                               CancellationToken token = {}) {
    return ConditionWait<std::decay_t<Predicate>>(std::forward<Predicate>(predicate),
                                                  std::move(token));
}

}  // namespace Quillbarrow::Engine
