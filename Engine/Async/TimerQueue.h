#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Async/WaitSlots.h"

namespace Quillbarrow::Engine::internal {

// Pending delays as a binary min-heap on (due time, registration order). Entries of waits that
// went away stay until they fall due and are then skipped as stale.
class TimerQueue {
public:
    void Reserve(std::size_t capacity) { _heap.reserve(capacity); }
    void Push(double due, SlotRef ref);
    // Appends every entry due at `now`, earliest first.
    void PopDue(double now, std::vector<SlotRef>& due);
    [[nodiscard]] std::size_t Size() const noexcept { return _heap.size(); }
    void Clear() noexcept { _heap.clear(); }

private:
    struct Entry {
        double due;
        std::uint64_t sequence;
        SlotRef ref;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const noexcept {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    std::vector<Entry> _heap;
    std::uint64_t _sequence = 0;
};

}  // namespace Quillbarrow::Engine::internal
