#pragma once

#include <string>
#include <utility>

#include "Engine/Async/PromiseBase.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::Engine {

// Fire and forget: the scheduler holds the task until it finishes. A failure is logged as an
// error, "<name> failed: <message>"; a cancellation at info level, "<name> was cancelled.". A
// task dropped by its owner ends silently. Member coroutines of components are already bound
// to their component, so `Forget(Flow(), "Flow")` inside one dies with it.
template <class T>
void Forget(Task<T> task, std::string name) {
    if (auto* promise = task.Detach()) {
        internal::AdoptTask(*promise, std::move(name));
    }
}

// Forgets a task bound to an owner: it ends silently when the owner's lifetime ends. For flows
// written as lambdas or free functions that the owner starts.
template <class T>
void StartTask(LifetimeToken owner, Task<T> task, std::string name) {
    Forget(std::move(task).BindTo(std::move(owner)), std::move(name));
}

template <internal::HasLifetime Owner, class T>
void StartTask(const Owner& owner, Task<T> task, std::string name) {
    StartTask(owner.Lifetime(), std::move(task), std::move(name));
}

}  // namespace Quillbarrow::Engine
