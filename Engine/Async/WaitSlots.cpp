/*
 * Hands out table slots for waits and resolves references to them later. Acquire prefers a freed
 * slot over growing the table, and Free advances the slot's generation, so Find can tell an old
 * reference from the slot's current use. Watched slots also store their position in the watch
 * list, which allows removal without a search.
 */
#include "Engine/Async/WaitSlots.h"

namespace Quillbarrow::Engine::internal {

void WaitSlots::Reserve(std::size_t capacity) {
    _slots.reserve(capacity);
    _free.reserve(capacity);
    _watched.reserve(capacity);
}

SlotRef WaitSlots::Acquire(WaitNode& node, bool watch) {
    std::uint32_t index = 0;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        // Free() must not allocate: the free list can always hold every slot.
        _free.reserve(_slots.capacity());
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Slot& slot = _slots[index];
    slot.node = &node;
    if (watch) {
        slot.watchIndex = static_cast<std::int32_t>(_watched.size());
        _watched.push_back(index);
    }
    return {index, slot.generation};
}

void WaitSlots::Free(std::uint32_t index) noexcept {
    Slot& slot = _slots[index];
    if (slot.watchIndex >= 0) {
        // The last watched slot fills the gap. If that is the slot being freed, it rewrites its
        // own position, so the reset to -1 has to follow.
        const std::uint32_t moved = _watched.back();
        _watched[static_cast<std::size_t>(slot.watchIndex)] = moved;
        _slots[moved].watchIndex = slot.watchIndex;
        _watched.pop_back();
        slot.watchIndex = -1;
    }
    slot.node = nullptr;
    // A reference {3, 0} stops matching once slot 3 moves to generation 1, even after the slot is
    // reused.
    ++slot.generation;
    _free.push_back(index);
}

WaitNode* WaitSlots::Find(SlotRef ref) const noexcept {
    if (ref.slot >= _slots.size()) {
        return nullptr;
    }
    const Slot& slot = _slots[ref.slot];
    return slot.generation == ref.generation ? slot.node : nullptr;
}

// Clearing the slots also discards their generations, which restart at 0, so references taken
// earlier must be dropped too.
std::vector<WaitNode*> WaitSlots::TakeAll() {
    std::vector<WaitNode*> nodes;
    for (const Slot& slot : _slots) {
        if (slot.node) {
            nodes.push_back(slot.node);
        }
    }
    _slots.clear();
    _free.clear();
    _watched.clear();
    return nodes;
}

}  // namespace Quillbarrow::Engine::internal
