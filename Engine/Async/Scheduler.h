#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Async/TaskRegistry.h"
#include "Engine/Async/TimerQueue.h"
#include "Engine/Async/WaitSlots.h"
#include "Engine/Core/RuntimeModule.h"
#include "Engine/Core/Time.h"

namespace Quillbarrow::Engine {

class SchedulerWait;

namespace internal {
class PromiseBase;
class WaitNode;
// Hands a task to the current scheduler, which holds it until it finishes (Forget).
void AdoptTask(PromiseBase& promise, std::string name);
}  // namespace internal

// Resumes tasks, on the main thread only, at two points of the frame:
//
// - FrameStage::Async (after Update, before tweens): first the flows whose awaited task was
//   dropped, then waits whose token was cancelled, then due delays (earliest due first), then
//   NextFrame waits, then WaitUntil waits whose predicate holds. Within a group, and between
//   delays due at the same time, the order of registration holds. Predicates are checked before
//   any task of the tick resumes.
// - FrameStage::EndOfFrame: cancelled end-of-frame waits, then end-of-frame waits.
//
// Before either, every task whose owner's lifetime has ended is dropped: it is never resumed
// again, its frame goes with its last holder, and a flow that awaited it gets
// OperationCanceledException. A wait registered while a tick runs is served at a later tick.
// Queues keep their capacity, so a steady state allocates nothing.
class Scheduler final : public RuntimeModule {
public:
    static constexpr std::size_t InitialCapacity = 1024;

    // Reads the current runtime's time.
    Scheduler();
    explicit Scheduler(const Engine::Time& time);
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler made last and still alive; throws when there is none.
    [[nodiscard]] static Scheduler& Current();

    [[nodiscard]] FrameStages Stages() const override {
        return {FrameStage::Async, FrameStage::EndOfFrame};
    }
    void Tick(FrameStage stage) override;

    // Waits not yet resumed, and forgotten tasks still running.
    [[nodiscard]] std::size_t PendingWaitCount() const noexcept { return _slots.InUse(); }
    [[nodiscard]] std::size_t ForgottenTaskCount() const noexcept { return _tasks.AdoptedCount(); }

private:
    friend class SchedulerWait;
    friend class internal::PromiseBase;
    friend class internal::WaitNode;
    friend void internal::AdoptTask(internal::PromiseBase& promise, std::string name);

    void Register(internal::WaitNode& wait);
    void Unregister(internal::WaitNode& wait) noexcept;
    void AddBound(internal::PromiseBase& promise);
    void RemoveBound(internal::PromiseBase& promise) noexcept { _tasks.RemoveBound(promise); }
    // Holds a task until it finishes, logging its failure under the name.
    void Adopt(internal::PromiseBase& promise, std::string name);
    void OnAdoptedFinished(internal::PromiseBase& promise) noexcept;
    // Ends a task whose owner has died. Nothing is destroyed here: releases wait for a safe point.
    void Drop(internal::PromiseBase& promise);

    void RunAsyncStage();
    void RunEndOfFrameStage();
    void DropDeadOwners();
    void GatherReady();
    void GatherCancelled(bool endOfFrame);
    void GatherTimers();
    void GatherNextFrame();
    void GatherConditions();
    void GatherEndOfFrame();
    void QueueIfWaiting(internal::SlotRef ref);
    void ResumeQueued();
    void FlushReleases() noexcept;
    static void LogOutcome(internal::PromiseBase& promise, const std::string& name) noexcept;

    struct FrameEntry {
        std::int64_t dueFrame;
        internal::SlotRef ref;
    };

    const Engine::Time& _time;
    internal::WaitSlots _slots;
    internal::TimerQueue _timers;
    internal::TaskRegistry _tasks;
    std::vector<FrameEntry> _nextFrame;
    std::vector<internal::SlotRef> _conditions;
    std::vector<internal::SlotRef> _endOfFrame;
    std::vector<internal::SlotRef> _ready;
    std::vector<internal::SlotRef> _scratch;
    std::vector<internal::SlotRef> _queued;
    std::vector<internal::PromiseBase*> _dying;
    std::vector<internal::PromiseBase*> _releases;
    std::uint64_t _sequence = 0;
    Scheduler* _previous = nullptr;
    bool _ticking = false;
};

}  // namespace Quillbarrow::Engine
