#include "Engine/Async/SchedulerWait.h"

#include "Engine/Async/Scheduler.h"

namespace Quillbarrow::Engine {

bool SchedulerWait::await_ready() {
    if (IsTokenCancelled()) {
        MarkCancelled();
        return true;
    }
    return _condition && _condition(*this);
}

void SchedulerWait::Suspend(internal::PromiseBase& promise, std::coroutine_handle<> handle) {
    Attach(promise, handle);
    // A task dropped while it ran stops at its next await.
    if (!promise.IsDropped()) {
        Scheduler::Current().Register(*this);
        promise.OnSuspend(*this);
    }
    FinishSuspend();
}

}  // namespace Quillbarrow::Engine
