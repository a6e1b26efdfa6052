/*
 * Carries an await across suspension: Attach records the frame, FinishSuspend gives up its
 * reference, and BeginResume takes it back before throwing a stored failure or cancellation.
 */
#include "Engine/Async/WaitNode.h"

#include <utility>

#include "Engine/Async/OperationCanceledException.h"
#include "Engine/Async/PromiseBase.h"
#include "Engine/Async/Scheduler.h"

namespace Quillbarrow::Engine::internal {

WaitNode::~WaitNode() {
    if (_registered && _scheduler) {
        _scheduler->Unregister(*this);
    }
}

void WaitNode::Attach(PromiseBase& promise, std::coroutine_handle<> handle) noexcept {
    _promise = &promise;
    _handle = handle;
}

void WaitNode::FinishSuspend() noexcept {
    // Must precede Release, which can destroy the frame and this node with it.
    _suspended = true;
    _promise->Release();
}

void WaitNode::BeginResume() {
    // An await that was ready at once gave up no reference, so there is none to take back.
    if (_suspended) {
        _suspended = false;
        _promise->OnResume();
    }
    if (_failure) {
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
    if (_cancelled) {
        _cancelled = false;
        throw OperationCanceledException();
    }
}

}  // namespace Quillbarrow::Engine::internal
