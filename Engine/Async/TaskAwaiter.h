#pragma once

#include <coroutine>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Async/PromiseBase.h"
#include "Engine/Async/WaitNode.h"

namespace Quillbarrow::Engine::internal {

template <class T>
class TaskPromise;

// Awaits another task. Holds the awaited frame for as long as the await lasts, so a flow waiting
// on a stored task is not cut off when the stored handle is replaced. Awaiting a task dropped by
// its owner throws OperationCanceledException.
template <class T, bool MoveResult>
class TaskAwaiter : public WaitNode {
public:
    explicit TaskAwaiter(TaskPromise<T>& awaited)
        : WaitNode(WaitKind::Ready, {}), _awaited(awaited) {
        _awaited.AddRef();
        _child = &_awaited;
    }
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : WaitNode(std::move(other)), _awaited(other._awaited) {
        _awaited.AddRef();
    }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() {
        if (_awaited._awaiter == this) {
            _awaited._awaiter = nullptr;
        }
        _awaited.Release();
    }

    [[nodiscard]] bool await_ready() const noexcept { return _awaited.IsFinished(); }
    template <std::derived_from<PromiseBase> P>
    void await_suspend(std::coroutine_handle<P> handle) {
        if (_awaited._awaiter) {
            throw std::logic_error("A task can be awaited by only one flow at a time.");
        }
        Attach(handle.promise(), handle);
        if (!handle.promise().IsDropped()) {
            _awaited._awaiter = this;
            handle.promise().OnSuspend(*this);
        }
        FinishSuspend();
    }
    decltype(auto) await_resume() {
        BeginResume();
        _awaited.RethrowIfFailed();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (MoveResult) {
            return T(std::move(_awaited.Value()));
        } else {
            return T(_awaited.Value());
        }
    }

private:
    TaskPromise<T>& _awaited;
};

}  // namespace Quillbarrow::Engine::internal
