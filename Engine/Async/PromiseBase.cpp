/*
 * Keeps a coroutine frame alive by reference count, ties it to the lifetimes of its owners and
 * passes control on when it ends. A suspending task records its wait through OnSuspend, and
 * OnResume takes back the frame's own hold. OnFinalSuspend informs the scheduler, chooses the flow
 * to run next and gives that hold up.
 */
#include "Engine/Async/PromiseBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Async/OperationCanceledException.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Async/WaitNode.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine::internal {

PromiseBase::~PromiseBase() {
    if (_scheduler && _boundIndex >= 0) {
        _scheduler->RemoveBound(*this);
    }
    if (_exception && !_observed) {
        LogUnobservedFailure();
    }
}

void PromiseBase::Release() noexcept {
    if (--_refs == 0) {
        _self.destroy();
    }
}

void PromiseBase::BindTo(LifetimeToken lifetime) {
    if (!lifetime.HasOwner() || IsFinished()) {
        return;
    }
    auto free = std::find_if(_owners.begin(), _owners.end(),
                             [](const LifetimeToken& owner) { return !owner.HasOwner(); });
    if (free == _owners.end()) {
        _moreOwners.push_back(std::move(lifetime));
    } else {
        *free = std::move(lifetime);
    }
    // A task that is already suspended must be watched from now on; a running one is added by its
    // next OnSuspend.
    if (_currentWait && _boundIndex < 0) {
        Scheduler::Current().AddBound(*this);
    }
}

// Looking at the two inline slots is enough, because BindTo fills them before it uses _moreOwners.
bool PromiseBase::HasOwner() const noexcept {
    return _owners[0].HasOwner() || _owners[1].HasOwner();
}

bool PromiseBase::IsOwnerAlive() const noexcept {
    const auto alive = [](const LifetimeToken& owner) { return owner.IsAlive(); };
    return std::all_of(_owners.begin(), _owners.end(), alive) &&
           std::all_of(_moreOwners.begin(), _moreOwners.end(), alive);
}

void PromiseBase::RethrowIfFailed() {
    if (_dropped) {
        throw OperationCanceledException();
    }
    if (_exception) {
        // Marks the failure as delivered, so the destructor does not log it as well.
        _observed = true;
        std::rethrow_exception(_exception);
    }
}

void PromiseBase::OnSuspend(WaitNode& wait) {
    _currentWait = &wait;
    if (_boundIndex < 0 && HasOwner()) {
        Scheduler::Current().AddBound(*this);
    }
}

void PromiseBase::OnResume() noexcept {
    ++_refs;
    _currentWait = nullptr;
}

std::coroutine_handle<> PromiseBase::OnFinalSuspend() noexcept {
    // Set before OnAdoptedFinished, whose logging asks IsFaulted and would see no failure without
    // it.
    _done = true;
    if (_boundIndex >= 0) {
        _scheduler->RemoveBound(*this);
    }
    if (_adoptedIndex >= 0) {
        _scheduler->OnAdoptedFinished(*this);
    }
    std::coroutine_handle<> next = std::noop_coroutine();
    if (WaitNode* awaiter = std::exchange(_awaiter, nullptr)) {
        PromiseBase& parent = *awaiter->_promise;
        if (parent.IsOwnerAlive()) {
            // Returning the handle transfers control without nesting a resume call, so long chains
            // of awaits do not deepen the stack.
            next = awaiter->_handle;
        } else if (parent._scheduler) {
            parent._scheduler->Drop(parent);
        }
    }
    // May destroy this frame, so it comes last and only the local next is used after it.
    Release();
    return next;
}

void PromiseBase::LogUnobservedFailure() const noexcept {
    try {
        std::rethrow_exception(_exception);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& failure) {
        try {
            Log::Error(std::string("A task failed and nothing awaited it: ") + failure.what());
        } catch (...) {
        }
    } catch (...) {
    }
}

}  // namespace Quillbarrow::Engine::internal
