#pragma once

#include <coroutine>

#include "Engine/Async/PromiseBase.h"
#include "Engine/Async/WaitNode.h"

namespace Quillbarrow::Engine {

// The awaitable of Delay, NextFrame and EndOfFrame: a task suspends here until the scheduler
// resumes it. An already cancelled token throws at once, without suspending.
class SchedulerWait : public internal::WaitNode {
public:
    using internal::WaitNode::WaitNode;

    [[nodiscard]] bool await_ready();
    template <std::derived_from<internal::PromiseBase> P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(handle.promise(), handle);
    }
    void await_resume() { BeginResume(); }

private:
    void Suspend(internal::PromiseBase& promise, std::coroutine_handle<> handle);
};

}  // namespace Quillbarrow::Engine
