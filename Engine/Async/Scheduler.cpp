/*
 * Parks suspended coroutines in queues and resumes them when their wait is over. Register gives a
 * wait a slot and puts a reference to it in the queue for its kind. A tick first drops tasks with
 * dead owners, then the Gather steps move finished waits into _queued, and ResumeQueued runs them
 * in that order. References may outlive their wait, so they are looked up again before use.
 * Releases collect in _releases, because letting go of a frame can run arbitrary destructors.
 */
#include "Engine/Async/Scheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Async/OperationCanceledException.h"
#include "Engine/Async/PromiseBase.h"
#include "Engine/Async/WaitNode.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

using internal::PromiseBase;
using internal::SlotRef;
using internal::WaitKind;
using internal::WaitNode;

namespace {
Scheduler* g_current = nullptr;
// Scaled time is a running sum of frame deltas; forgive its rounding.
constexpr double DueTolerance = 1e-9;

[[noreturn]] void ThrowNoScheduler() {
    throw std::logic_error("No task scheduler is running: add a Scheduler to the runtime.");
}
}  // namespace

Scheduler::Scheduler() : Scheduler(Runtime::Current().GetTime()) {}

// Schedulers nest like a stack: the newest becomes current and its destructor puts the previous
// one back, so they must be destroyed in reverse order of creation.
Scheduler::Scheduler(const Engine::Time& time) : _time(time), _previous(g_current) {
    _slots.Reserve(InitialCapacity);
    _timers.Reserve(InitialCapacity);
    _tasks.Reserve(InitialCapacity);
    for (auto* queue : {&_conditions, &_endOfFrame, &_ready, &_scratch, &_queued}) {
        queue->reserve(InitialCapacity);
    }
    _nextFrame.reserve(InitialCapacity);
    _dying.reserve(InitialCapacity);
    _releases.reserve(InitialCapacity);
    g_current = this;
}

Scheduler::~Scheduler() {
    // Forgotten tasks end with the scheduler; their destructors may forget more.
    while (_tasks.AdoptedCount() > 0) {
        _tasks.DisownAll(_releases);
        FlushReleases();
    }
    FlushReleases();
    // What is left is held elsewhere; it is never resumed and must not call back.
    _tasks.DetachAll();
    for (WaitNode* node : _slots.TakeAll()) {
        // Cutting the link makes a later Unregister do nothing, so a wait that outlives the
        // scheduler does not reach into it.
        node->_registered = false;
        node->_scheduler = nullptr;
    }
    g_current = _previous;
}

Scheduler& Scheduler::Current() {
    if (!g_current) {
        ThrowNoScheduler();
    }
    return *g_current;
}

void Scheduler::Tick(FrameStage stage) {
    // A nested tick would refill and clear _queued and _scratch while the outer one is still
    // walking them.
    if (_ticking) {
        throw std::logic_error("The scheduler was ticked from inside a task.");
    }
    _ticking = true;
    try {
        stage == FrameStage::Async ? RunAsyncStage() : RunEndOfFrameStage();
    } catch (...) {
        _ticking = false;
        throw;
    }
    _ticking = false;
}

// The order of the Gather calls is the order of resumption. A wait is queued once, at its first
// match, so a delay that is both cancelled and due resumes as cancelled.
void Scheduler::RunAsyncStage() {
    DropDeadOwners();
    GatherReady();
    GatherCancelled(false);
    GatherTimers();
    GatherNextFrame();
    GatherConditions();
    ResumeQueued();
}

void Scheduler::RunEndOfFrameStage() {
    DropDeadOwners();
    GatherCancelled(true);
    GatherEndOfFrame();
    ResumeQueued();
}

void Scheduler::Register(WaitNode& wait) {
    const SlotRef ref = _slots.Acquire(wait, wait._token.CanBeCancelled());
    wait._slot = ref.slot;
    wait._generation = ref.generation;
    wait._registered = true;
    wait._queued = false;
    wait._scheduler = this;
    // Rises with every registration; GatherCancelled sorts by it to restore registration order.
    wait._sequence = ++_sequence;
    switch (wait._kind) {
        case WaitKind::Timer:
            _timers.Push(_time.TimeSinceStart() + wait._seconds, ref);
            break;
        case WaitKind::NextFrame:
            // Due by frame number, so a wait made in frame 10 resumes in frame 11 even if it was
            // registered before the Async stage of frame 10.
            _nextFrame.push_back({_time.FrameCount() + 1, ref});
            break;
        case WaitKind::Condition:
            _conditions.push_back(ref);
            break;
        case WaitKind::EndOfFrame:
            _endOfFrame.push_back(ref);
            break;
        case WaitKind::Ready:
            _ready.push_back(ref);
            break;
    }
}

// Leaves the wait's references in the queues; they are skipped later, when Find returns null for
// them. A second call does nothing.
void Scheduler::Unregister(WaitNode& wait) noexcept {
    if (!wait._registered) {
        return;
    }
    _slots.Free(wait._slot);
    wait._registered = false;
    wait._queued = false;
}

void Scheduler::AddBound(PromiseBase& promise) {
    promise._scheduler = this;
    _tasks.AddBound(promise);
}

// Takes over the hold that the caller detached from its Task, and gives it up on every path: at
// once for a finished task, on failure to store it, or later when the task finishes or is dropped.
void Scheduler::Adopt(PromiseBase& promise, std::string name) {
    if (promise.IsFinished()) {
        LogOutcome(promise, name);
        promise.Release();
        return;
    }
    promise._scheduler = this;
    try {
        _tasks.Adopt(promise, std::move(name));
    } catch (...) {
        promise.Release();
        throw;
    }
}

void internal::AdoptTask(PromiseBase& promise, std::string name) {
    if (!g_current) {
        promise.Release();  // nothing could ever resume it
        ThrowNoScheduler();
    }
    g_current->Adopt(promise, std::move(name));
}

void Scheduler::OnAdoptedFinished(PromiseBase& promise) noexcept {
    const std::string name = _tasks.Disown(promise);
    LogOutcome(promise, name);
    // The finishing frame still holds itself, so this does not destroy it.
    promise.Release();
}

void Scheduler::Drop(PromiseBase& promise) {
    if (promise.IsFinished()) {
        return;
    }
    // Set first, so that a repeated Drop returns early and a task that is still running stops at
    // its next await instead of registering.
    promise._dropped = true;
    _tasks.RemoveBound(promise);
    if (WaitNode* wait = promise._currentWait) {
        // A task it awaited runs on without it.
        if (wait->_child && wait->_child->_awaiter == wait) {
            wait->_child->_awaiter = nullptr;
        }
        Unregister(*wait);
    }
    if (WaitNode* awaiter = std::exchange(promise._awaiter, nullptr)) {
        // The flow awaiting this task is not dropped with it: it is registered again as cancelled
        // and resumes at a later gathering.
        awaiter->_cancelled = true;
        Register(*awaiter);
    }
    if (promise._adoptedIndex >= 0) {
        (void)_tasks.Disown(promise);
        // The release is deferred because callers are still walking lists of promises or waits
        // that destroying a frame could invalidate.
        _releases.push_back(&promise);
    }
}

void Scheduler::DropDeadOwners() {
    _tasks.CollectDeadOwners(_dying);
    for (PromiseBase* promise : _dying) {
        Drop(*promise);
    }
    _dying.clear();
    FlushReleases();
}

void Scheduler::QueueIfWaiting(SlotRef ref) {
    WaitNode* node = _slots.Find(ref);
    // A wait can be reached twice in one tick, for example through its token and its timer; the
    // flag keeps it from being queued again.
    if (node && !node->_queued) {
        node->_queued = true;
        _queued.push_back(ref);
    }
}

void Scheduler::GatherReady() {
    for (const SlotRef ref : _ready) {
        QueueIfWaiting(ref);
    }
    _ready.clear();
}

void Scheduler::GatherCancelled(bool endOfFrame) {
    const std::size_t first = _queued.size();
    for (const std::uint32_t slot : _slots.Watched()) {
        WaitNode& node = _slots.At(slot);
        // End-of-frame waits are cancelled only in their own stage and the other kinds only in
        // Async, so a cancelled 30 second delay ends at the next Async tick.
        const bool servedHere = (node._kind == WaitKind::EndOfFrame) == endOfFrame;
        if (servedHere && !node._queued && node._token.IsCancellationRequested()) {
            node._cancelled = true;
            node._queued = true;
            _queued.push_back({slot, node._generation});
        }
    }
    // Sorts only the part added here, leaving the ready waits in front. Waits found with sequences
    // 7, 3 and 5 resume as 3, 5, 7.
    std::sort(_queued.begin() + static_cast<std::ptrdiff_t>(first), _queued.end(),
              [this](SlotRef a, SlotRef b) {
                  return _slots.At(a.slot)._sequence < _slots.At(b.slot)._sequence;
              });
}

void Scheduler::GatherTimers() {
    // Ten deltas of 0.1 add up to 0.9999999999999999, so without the tolerance a delay due at 1.0
    // would slip by a frame.
    _timers.PopDue(_time.TimeSinceStart() + DueTolerance, _scratch);
    for (const SlotRef ref : _scratch) {
        QueueIfWaiting(ref);
    }
    _scratch.clear();
}

void Scheduler::GatherNextFrame() {
    const std::int64_t frame = _time.FrameCount();
    std::size_t kept = 0;
    for (const FrameEntry& entry : _nextFrame) {
        if (!_slots.Find(entry.ref)) {
            continue;
        }
        if (entry.dueFrame <= frame) {
            QueueIfWaiting(entry.ref);
        } else {
            // Compacts in place and keeps the order: kept never passes the entry being read, and
            // ended waits fall out.
            _nextFrame[kept++] = entry;
        }
    }
    _nextFrame.resize(kept);
}

void Scheduler::GatherConditions() {
    // Predicates are game code and may register new conditions meanwhile.
    _scratch.swap(_conditions);
    for (const SlotRef ref : _scratch) {
        WaitNode* node = _slots.Find(ref);
        if (!node || node->_queued) {
            continue;
        }
        // An earlier predicate in this loop may have ended the owner since DropDeadOwners ran.
        if (!node->_promise->IsOwnerAlive()) {
            Drop(*node->_promise);
            continue;
        }
        // Stays true when the predicate throws, so the wait is queued and its await can report the
        // stored failure.
        bool satisfied = true;
        try {
            satisfied = node->_condition(*node);
        } catch (...) {
            node->_failure = std::current_exception();
        }
        if (satisfied) {
            // Looked up again because the predicate may itself have ended this wait.
            QueueIfWaiting(ref);
        } else if (_slots.Find(ref)) {
            _conditions.push_back(ref);
        }
    }
    _scratch.clear();
}

void Scheduler::GatherEndOfFrame() {
    for (const SlotRef ref : _endOfFrame) {
        QueueIfWaiting(ref);
    }
    _endOfFrame.clear();
}

void Scheduler::ResumeQueued() {
    for (std::size_t i = 0; i < _queued.size(); ++i) {
        WaitNode* node = _slots.Find(_queued[i]);
        if (!node) {
            continue;
        }
        // Comes before the resume, since the node may be gone once the coroutine has run on;
        // neither it nor the promise is touched after resume returns.
        Unregister(*node);
        PromiseBase& promise = *node->_promise;
        // A flow resumed earlier in this tick may have ended this one's owner.
        if (promise.IsOwnerAlive()) {
            node->_handle.resume();
        } else {
            Drop(promise);
        }
        FlushReleases();
    }
    _queued.clear();
    FlushReleases();
}

void Scheduler::FlushReleases() noexcept {
    while (!_releases.empty()) {
        PromiseBase* promise = _releases.back();
        // Popped before the release, because a destructor run by it may add entries; the loop goes
        // on until those are gone too.
        _releases.pop_back();
        promise->Release();
    }
}

void Scheduler::LogOutcome(PromiseBase& promise, const std::string& name) noexcept {
    // A dropped task is not faulted, so it ends without a message, as does a successful one.
    if (!promise.IsFaulted()) {
        return;
    }
    // Keeps the promise's destructor from logging the same failure again.
    promise._observed = true;
    try {
        try {
            std::rethrow_exception(promise._exception);
        } catch (const OperationCanceledException&) {
            Log::Info(name + " was cancelled.");
        } catch (const std::exception& failure) {
            Log::Error(name + " failed: " + failure.what());
        } catch (...) {
            Log::Error(name + " failed: unknown error");
        }
    } catch (...) {
    }
}

}  // namespace Quillbarrow::Engine
