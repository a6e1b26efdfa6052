#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "Engine/Async/CancellationToken.h"

namespace Quillbarrow::Engine {

class Scheduler;

namespace internal {

class PromiseBase;

enum class WaitKind : std::uint8_t { Timer, NextFrame, Condition, EndOfFrame, Ready };

// One suspension of a task. It lives in the task's frame for as long as the await lasts, and it
// is what the scheduler resumes; destroying it (with its frame) withdraws it from the scheduler.
class WaitNode {
public:
    WaitNode(WaitKind kind, CancellationToken token, double seconds = 0.0)
        : _seconds(seconds), _token(std::move(token)), _kind(kind) {}
    // Awaiters are moved only before they suspend (the compiler may move a co_await operand
    // into the frame); a registered wait never moves.
    WaitNode(WaitNode&& other) noexcept
        : _condition(other._condition),
          _child(other._child),
          _seconds(other._seconds),
          _token(std::move(other._token)),
          _kind(other._kind) {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    WaitNode& operator=(WaitNode&&) = delete;
    ~WaitNode();

protected:
    using ConditionCheck = bool (*)(WaitNode&);

    // Records which frame suspends here; registration with the scheduler is the caller's.
    void Attach(PromiseBase& promise, std::coroutine_handle<> handle) noexcept;
    // Hands back the running frame's reference: the last statement of an await_suspend, since
    // an orphaned frame is destroyed right here.
    void FinishSuspend() noexcept;
    // First step of an await_resume: takes the reference back and throws what the scheduler
    // left for this await (cancellation, a failed condition).
    void BeginResume();
    void MarkCancelled() noexcept { _cancelled = true; }
    [[nodiscard]] bool IsTokenCancelled() const { return _token.IsCancellationRequested(); }

    ConditionCheck _condition = nullptr;
    PromiseBase* _child = nullptr;  // the task awaited, when this awaits a task
    double _seconds = 0.0;          // a timer's length

private:
    friend class Engine::Scheduler;
    friend class PromiseBase;

    CancellationToken _token;
    std::exception_ptr _failure;
    std::coroutine_handle<> _handle;
    PromiseBase* _promise = nullptr;
    Scheduler* _scheduler = nullptr;
    std::uint64_t _sequence = 0;  // registration order
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    WaitKind _kind;
    bool _registered = false;
    bool _queued = false;  // picked for resumption in the current tick
    bool _cancelled = false;
    bool _suspended = false;
};

}  // namespace internal
}  // namespace Quillbarrow::Engine
