#pragma once

#include <array>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::Engine {

class Scheduler;

namespace internal {

class TaskRegistry;
class WaitNode;

// Anything whose Lifetime() can own a task: components, scene objects.
template <class T>
concept HasLifetime = requires(const T& owner) {
    { owner.Lifetime() } -> std::convertible_to<LifetimeToken>;
};

// The part of a task's coroutine frame that the scheduler and the awaiters share.
//
// The frame is reference counted. Holders are the Task handle, a flow awaiting it, the scheduler
// for a forgotten task, and the frame itself while it runs; it is destroyed with the last
// holder, never while it runs. A task bound to an owner whose lifetime has ended is dropped: it
// is never resumed again and no code of it runs; its frame goes with its last holder.
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    void AddRef() noexcept { ++_refs; }
    void Release() noexcept;

    void BindTo(LifetimeToken lifetime);
    [[nodiscard]] bool HasOwner() const noexcept;
    [[nodiscard]] bool IsOwnerAlive() const noexcept;

    [[nodiscard]] bool IsDropped() const noexcept { return _dropped; }
    [[nodiscard]] bool IsFinished() const noexcept { return _done || _dropped; }
    [[nodiscard]] bool IsFaulted() const noexcept { return _done && _exception != nullptr; }

    // Throws the task's failure, or OperationCanceledException when it was dropped.
    void RethrowIfFailed();

    // Hooks for the awaiters and the final suspension.
    void OnSuspend(WaitNode& wait);
    void OnResume() noexcept;
    [[nodiscard]] std::coroutine_handle<> OnFinalSuspend() noexcept;
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

protected:
    ~PromiseBase();
    void SetHandle(std::coroutine_handle<> self) noexcept { _self = self; }

private:
    friend class Engine::Scheduler;
    friend class TaskRegistry;
    template <class T, bool MoveResult>
    friend class TaskAwaiter;

    void LogUnobservedFailure() const noexcept;

    std::coroutine_handle<> _self;
    std::exception_ptr _exception;
    std::array<LifetimeToken, 2> _owners;
    std::vector<LifetimeToken> _moreOwners;  // rarely more than two
    WaitNode* _currentWait = nullptr;        // what the frame is suspended on
    WaitNode* _awaiter = nullptr;            // the flow awaiting this task
    Scheduler* _scheduler = nullptr;         // set once bound or adopted
    std::int32_t _boundIndex = -1;
    std::int32_t _adoptedIndex = -1;
    std::int32_t _refs = 1;  // the running frame's own
    bool _done = false;
    bool _dropped = false;
    bool _observed = false;
};

}  // namespace internal
}  // namespace Quillbarrow::Engine
