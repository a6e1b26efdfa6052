#pragma once

#include <utility>

#include "Engine/Async/SchedulerWait.h"

namespace Quillbarrow::Engine {

// The awaitable of WaitUntil. The predicate is checked at the await (a true one does not
// suspend) and then once a frame, at the scheduler's Async tick. A predicate that throws fails
// the await with its exception.
template <class Predicate>
class ConditionWait : public SchedulerWait {
public:
    ConditionWait(Predicate predicate, CancellationToken token)
        : SchedulerWait(internal::WaitKind::Condition, std::move(token)),
          _predicate(std::move(predicate)) {
        _condition = &Check;
    }

private:
    static bool Check(internal::WaitNode& wait) {
        return static_cast<ConditionWait&>(wait)._predicate();
    }

    Predicate _predicate;
};

}  // namespace Quillbarrow::Engine
