#pragma once

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Async/FinalAwaiter.h"
#include "Engine/Async/PromiseBase.h"
#include "Engine/Async/SchedulerWait.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/TaskAwaiter.h"

namespace Quillbarrow::Engine::internal {

// Where a task keeps its value.
template <class T>
class TaskResult {
public:
    template <class U>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    [[nodiscard]] T& Value() { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskResult<void> {
public:
    void return_void() noexcept {}
};

// Tasks start at once and run inside the caller up to their first real suspension. A coroutine
// whose first parameter has a Lifetime() (a member coroutine of a component, or one taking a
// component or scene object first) is bound to it.
template <class T>
class TaskPromise : public PromiseBase, public TaskResult<T> {
public:
    TaskPromise() { SetHandle(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    template <class Owner, class... Args>
    requires HasLifetime<Owner>
    explicit TaskPromise(Owner& owner, Args&... /*arguments*/) : TaskPromise() {
        BindTo(owner.Lifetime());
    }

    Task<T> get_return_object() noexcept {
        AddRef();
        return Task<T>(*this);
    }
    [[nodiscard]] std::suspend_never initial_suspend() const noexcept { return {}; }
    [[nodiscard]] FinalAwaiter final_suspend() const noexcept { return {}; }

    template <class U>
    TaskAwaiter<U, false> await_transform(Task<U>& task) {
        return TaskAwaiter<U, false>(task.Promise());
    }
    template <class U>
    TaskAwaiter<U, true> await_transform(Task<U>&& task) {
        return TaskAwaiter<U, true>(task.Promise());
    }
    // Waits are awaited as temporaries: co_await Delay(100).
    template <std::derived_from<SchedulerWait> Wait>
    Wait await_transform(Wait&& wait) {
        return std::move(wait);
    }
};

}  // namespace Quillbarrow::Engine::internal
