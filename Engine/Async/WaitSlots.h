#pragma once

#include <cstdint>
#include <vector>

namespace Quillbarrow::Engine::internal {

class WaitNode;

// Names one registration: a slot index and the generation it had, so a queue entry outliving
// its wait is recognised as stale.
struct SlotRef {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// The scheduler's table of registered waits. Slots are reused through a free list and their
// generation advances on every release; the table only grows to its high-water mark. Waits whose
// token can be cancelled are also kept in a watch list, polled once a tick.
class WaitSlots {
public:
    void Reserve(std::size_t capacity);

    [[nodiscard]] SlotRef Acquire(WaitNode& node, bool watch);
    void Free(std::uint32_t slot) noexcept;
    // The wait still registered under this reference, or null.
    [[nodiscard]] WaitNode* Find(SlotRef ref) const noexcept;

    [[nodiscard]] const std::vector<std::uint32_t>& Watched() const noexcept { return _watched; }
    [[nodiscard]] WaitNode& At(std::uint32_t slot) const noexcept { return *_slots[slot].node; }
    [[nodiscard]] std::size_t InUse() const noexcept { return _slots.size() - _free.size(); }

    // Every wait still registered, then the table is emptied.
    [[nodiscard]] std::vector<WaitNode*> TakeAll();

private:
    struct Slot {
        WaitNode* node = nullptr;
        std::uint32_t generation = 0;
        std::int32_t watchIndex = -1;
    };

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _watched;
};

}  // namespace Quillbarrow::Engine::internal
