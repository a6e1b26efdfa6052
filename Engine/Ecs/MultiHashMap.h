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
template <class TKey, class TValue, class THash = std::hash<TKey>>
class MultiHashMap {
public:
    explicit MultiHashMap(std::size_t capacity = 0) { Reserve(capacity); }

    void Add(const TKey& key, const TValue& value) {
        if (_nodes.size() + 1 > _buckets.size()) {
            Rehash(_buckets.empty() ? 16 : _buckets.size() * 2);
        }
        // The bucket comes from the argument, not from the node just stored: reading the key back
        // through a partial store forward stalls the insertion loop.
        const std::size_t bucket = Bucket(key);
        _nodes.push_back(Node{key, value, -1});
        Link(static_cast<std::int32_t>(_nodes.size() - 1), bucket);
    }

    void Clear() {
        std::fill(_buckets.begin(), _buckets.end(), Chain{});
        _nodes.clear();
    }

    void Reserve(std::size_t capacity) {
        _nodes.reserve(capacity);
        if (capacity > _buckets.size()) {
            Rehash(BucketCountFor(capacity));
        }
    }

    [[nodiscard]] std::size_t Count() const { return _nodes.size(); }
    [[nodiscard]] bool IsEmpty() const { return _nodes.empty(); }
    [[nodiscard]] std::size_t Capacity() const { return _nodes.capacity(); }

    // visit(value) for each value of the key; a visitor that returns bool stops at false.
    template <class F>
    void ForEachValue(const TKey& key, F&& visit) const {
        if (_buckets.empty()) {
            return;
        }
        for (std::int32_t i = _buckets[Bucket(key)].head; i >= 0; i = _nodes[i].next) {
            if (!(_nodes[i].key == key)) {
                continue;
            }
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
        TKey key;
        TValue value;
        std::int32_t next;
    };
    // First and last node of a bucket, side by side so an insertion touches one cache line.
    struct Chain {
        std::int32_t head = -1;
        std::int32_t tail = -1;
    };

    static std::size_t BucketCountFor(std::size_t capacity) {
        std::size_t count = 16;
        while (count < capacity) {
            count *= 2;
        }
        return count;
    }

    [[nodiscard]] std::size_t Bucket(const TKey& key) const {
        return THash()(key) & (_buckets.size() - 1);
    }

    void Link(std::int32_t index, std::size_t bucket) {
        Chain& chain = _buckets[bucket];
        _nodes[index].next = -1;
        if (chain.tail < 0) {
            chain.head = index;
        } else {
            _nodes[chain.tail].next = index;
        }
        chain.tail = index;
    }

    void Rehash(std::size_t bucketCount) {
        _buckets.assign(bucketCount, Chain{});
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            Link(static_cast<std::int32_t>(i), Bucket(_nodes[i].key));
        }
    }

    std::vector<Chain> _buckets;
    std::vector<Node> _nodes;
};

}  // namespace Quillbarrow::Engine::Ecs
