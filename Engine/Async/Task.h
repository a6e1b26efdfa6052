#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::Engine {

namespace internal {
template <class T>
class TaskPromise;
}

// A coroutine task, resumed only on the main thread by the Scheduler. It starts at once: the
// code before its first real suspension runs inside the caller.
//
// The handle is one holder of the task. A running task that nobody holds any more (handle
// dropped, never awaited, forgotten or started) ends at its next suspension, its frame
// destroyed without resuming it. Keep it, await it, or hand it to Forget or StartTask.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = internal::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _promise = std::exchange(other._promise, nullptr);
        }
        return *this;
    }
    ~Task() { Reset(); }

    [[nodiscard]] bool IsValid() const noexcept { return _promise != nullptr; }
    // Nothing of it will run any more: it returned, failed, or was dropped by its owner.
    [[nodiscard]] bool IsDone() const noexcept { return !_promise || _promise->IsFinished(); }
    [[nodiscard]] bool IsFaulted() const noexcept { return _promise && _promise->IsFaulted(); }
    // Its owner's lifetime ended while it waited.
    [[nodiscard]] bool IsDropped() const noexcept { return _promise && _promise->IsDropped(); }

    // The value of a finished task; rethrows its failure, OperationCanceledException when it was
    // dropped.
    decltype(auto) Result() const {
        if (!_promise || !_promise->IsFinished()) {
            throw std::logic_error("The task has not finished.");
        }
        _promise->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(_promise->Value());
        }
    }

    // Also ends the task silently when the lifetime ends; a task may have several owners.
    Task& BindTo(LifetimeToken lifetime) & {
        Promise().BindTo(std::move(lifetime));
        return *this;
    }
    Task&& BindTo(LifetimeToken lifetime) && {
        Promise().BindTo(std::move(lifetime));
        return std::move(*this);
    }

    [[nodiscard]] promise_type& Promise() const {
        if (!_promise) {
            throw std::logic_error("The task is empty.");
        }
        return *_promise;
    }
    // Gives up this handle's hold without releasing it (the caller takes it over).
    [[nodiscard]] promise_type* Detach() noexcept { return std::exchange(_promise, nullptr); }

private:
    friend promise_type;
    explicit Task(promise_type& promise) noexcept : _promise(&promise) {}

    void Reset() noexcept {
        if (auto* promise = std::exchange(_promise, nullptr)) {
            promise->Release();
        }
    }

    promise_type* _promise = nullptr;
};

}  // namespace Quillbarrow::Engine

#include "Engine/Async/TaskPromise.h"
