#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace Quillbarrow::Engine::Ecs {

// A hash map from a key to any number of values, rebuilt often: Clear forgets every entry but
// keeps the room, so a map refilled each frame allocates only while it grows. Values of one key
// come back in insertion order; all values together, in insertion order too.
//
// Layout: values in insertion order, each linked to the next value of its key; an open-addressed
// table holds one slot per distinct key with the first and last value of its chain. The table is
// sized by distinct keys, not values, so with many values per key it stays in the nearest cache.
template <class TKey, class TValue, class THash = std::hash<TKey>>
class MultiHashMap {
public:
    explicit MultiHashMap(std::size_t capacity = 0) { Reserve(capacity); }

    void Add(const TKey& key, const TValue& value) {
        const auto index = static_cast<std::int32_t>(_nodes.size());
        // Neighbouring adds often share a key: the last slot is checked before hashing.
        if (_last >= _slots.size() || !(_slots[_last].key == key) || _slots[_last].head < 0) {
            _last = FindOrInsert(key);
        }
        Slot& slot = _slots[_last];
        if (slot.tail < 0) {
            slot.head = index;
        } else {
            _nodes[slot.tail].next = index;
        }
        slot.tail = index;
        _nodes.push_back(Node{value, -1});
    }

    void Clear() {
        std::fill(_slots.begin(), _slots.end(), Slot{});
        _keyCount = 0;
        _nodes.clear();
    }

    void Reserve(std::size_t capacity) { _nodes.reserve(capacity); }

    [[nodiscard]] std::size_t Count() const { return _nodes.size(); }
    [[nodiscard]] bool IsEmpty() const { return _nodes.empty(); }
    [[nodiscard]] std::size_t Capacity() const { return _nodes.capacity(); }

    // visit(value) for each value of the key; a visitor that returns bool stops at false.
    template <class F>
    void ForEachValue(const TKey& key, F&& visit) const {
        const Slot* slot = Find(key);
        for (std::int32_t i = slot ? slot->head : -1; i >= 0; i = _nodes[i].next) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, const TValue&>, bool>) {
                if (!visit(_nodes[i].value)) {
                    return;
                }
            } else {
                visit(_nodes[i].value);
            }
        }
    }

    [[nodiscard]] std::size_t CountValues(const TKey& key) const {
        std::size_t count = 0;
        ForEachValue(key, [&](const TValue&) { ++count; });
        return count;
    }

    // Every value, in insertion order, into out (cleared first).
    void CopyValuesTo(std::vector<TValue>& out) const {
        out.clear();
        out.reserve(_nodes.size());
        for (const Node& node : _nodes) {
            out.push_back(node.value);
        }
    }

private:
    struct Node {
        TValue value;
        std::int32_t next;  // the next value of the same key, or -1
    };
    // One distinct key; a slot without a chain (head < 0) is free.
    struct Slot {
        TKey key{};
        std::int32_t head = -1;
        std::int32_t tail = -1;
    };

    [[nodiscard]] std::size_t Home(const TKey& key) const {
        return THash()(key) & (_slots.size() - 1);
    }

    [[nodiscard]] const Slot* Find(const TKey& key) const {
        if (_slots.empty()) {
            return nullptr;
        }
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const Slot& slot = _slots[i];
            if (slot.head < 0) {
                return nullptr;
            }
            if (slot.key == key) {
                return &slot;
            }
        }
    }

    std::size_t FindOrInsert(const TKey& key) {
        if (_slots.empty()) {
            Grow();
        }
        std::size_t mask = _slots.size() - 1;
        std::size_t i = Home(key);
        for (; _slots[i].head >= 0; i = (i + 1) & mask) {
            if (_slots[i].key == key) {
                return i;
            }
        }
        // At most half full, so probes stay short and a free slot always exists.
        if ((_keyCount + 1) * 2 > _slots.size()) {
            Grow();
            mask = _slots.size() - 1;
            for (i = Home(key); _slots[i].head >= 0; i = (i + 1) & mask) {
            }
        }
        ++_keyCount;
        _slots[i].key = key;
        return i;
    }

    void Grow() {
        std::vector<Slot> old(std::max<std::size_t>(16, _slots.size() * 2));
        old.swap(_slots);
        const std::size_t mask = _slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.head >= 0) {
                std::size_t i = Home(slot.key);
                while (_slots[i].head >= 0) {
                    i = (i + 1) & mask;
                }
                _slots[i] = slot;
            }
        }
    }

    std::vector<Slot> _slots;
    std::size_t _keyCount = 0;
    std::size_t _last = 0;     // slot of the latest add
    std::vector<Node> _nodes;  // in insertion order
};

}  // namespace Quillbarrow::Engine::Ecs
