/*
 * Orders timers with the standard max-heap functions, reversed by Later so that the front is the
 * earliest due and ties leave in push order.
 */
#include "Engine/Async/TimerQueue.h"

#include <algorithm>

namespace Quillbarrow::Engine::internal {

void TimerQueue::Push(double due, SlotRef ref) {
    _heap.push_back({due, _sequence++, ref});
    std::push_heap(_heap.begin(), _heap.end(), Later{});
}

void TimerQueue::PopDue(double now, std::vector<SlotRef>& due) {
    while (!_heap.empty() && _heap.front().due <= now) {
        due.push_back(_heap.front().ref);
        // pop_heap moves the front entry to the back, where pop_back can remove it.
        std::pop_heap(_heap.begin(), _heap.end(), Later{});
        _heap.pop_back();
    }
}

}  // namespace Quillbarrow::Engine::internal
