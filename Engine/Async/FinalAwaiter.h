#pragma once

#include <coroutine>

#include "Engine/Async/PromiseBase.h"

namespace Quillbarrow::Engine::internal {

// A finished task stays suspended until its last holder lets go; the flow awaiting it, if any,
// is resumed straight away.
struct FinalAwaiter {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    template <std::derived_from<PromiseBase> P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        return handle.promise().OnFinalSuspend();
    }
    void await_resume() const noexcept {}
};

}  // namespace Quillbarrow::Engine::internal
