/*
 * Keeps the rows of entities that share one set of component types, in parallel arrays: a column
 * per type with storage, a byte array per enableable type and the entity list. A row number means
 * the same entity in each of these arrays, so every operation that adds, moves or removes a row
 * updates them all together. Moves and copies share TransferRow and differ only in how a column
 * passes its value on.
 */
#include "Engine/Ecs/Archetype.h"

#include <algorithm>

#include "Engine/Ecs/Prefab.h"

namespace Quillbarrow::Engine::Ecs {

Archetype::Archetype(std::vector<ComponentTypeId> types) : _types(std::move(types)) {
    std::sort(_types.begin(), _types.end());
    const ComponentTypeId highest = _types.empty() ? 0 : _types.back();
    // A direct lookup from type id to position. Types 2 and 5 give six slots, -1 -1 0 -1 -1 1, so
    // IndexOf(5) is 1; an id past the end counts as absent.
    _slots.assign(static_cast<std::size_t>(highest) + 1, -1);
    _columns.resize(_types.size());
    _enabled.resize(_types.size());
    _isEnableable.resize(_types.size());
    const ComponentTypeId prefab = ComponentTypes::Of<Prefab>();
    for (std::size_t i = 0; i < _types.size(); ++i) {
        const ComponentTypeInfo& info = ComponentTypes::Info(_types[i]);
        _slots[_types[i]] = static_cast<std::int16_t>(i);
        _isEnableable[i] = info.IsEnableable();
        // A type without storage keeps a null column, which is why the row operations test the
        // pointer first.
        if (info.MakeStorage) {
            _columns[i] = info.MakeStorage();
        }
        _hasCleanup = _hasCleanup || info.IsCleanup();
        _isPrefab = _isPrefab || _types[i] == prefab;
    }
}

std::size_t Archetype::AddRow(Entity entity) {
    AddRows({&entity, 1});
    return _entities.size() - 1;
}

void Archetype::AddRows(std::span<const Entity> entities) {
    for (std::size_t i = 0; i < _types.size(); ++i) {
        if (_columns[i]) {
            _columns[i]->PushDefaults(entities.size());
        }
        if (_isEnableable[i]) {
            _enabled[i].resize(_enabled[i].size() + entities.size(), 1);
        }
    }
    _entities.insert(_entities.end(), entities.begin(), entities.end());
}

// Walks the target's types, so a source type the target lacks is simply not carried over: from {A,
// B} to {B, C}, B is transferred and C gets defaults. Although const, it can pass on a mutable
// source column, because constness does not reach through unique_ptr; MoveRowTo relies on that.
template <class Transfer>
void Archetype::TransferRow(std::size_t row, Archetype& target, std::span<const Entity> entities,
                            Transfer&& transfer) const {
    const std::size_t count = entities.size();
    for (std::size_t t = 0; t < target._types.size(); ++t) {
        const int source = IndexOf(target._types[t]);
        if (target._columns[t]) {
            if (source >= 0) {
                transfer(*target._columns[t], *_columns[source], row, count);
            } else {
                target._columns[t]->PushDefaults(count);
            }
        }
        if (target._isEnableable[t]) {
            // A copy first: the source may be this very vector.
            const std::uint8_t bit = source >= 0 ? _enabled[source][row] : 1;
            auto& bits = target._enabled[t];
            bits.resize(bits.size() + count, bit);
        }
    }
    target._entities.insert(target._entities.end(), entities.begin(), entities.end());
}

std::size_t Archetype::MoveRowTo(std::size_t row, Archetype& target, Entity entity) {
    TransferRow(
        row, target, {&entity, 1},
        [](IColumn& to, IColumn& from, std::size_t r, std::size_t) { to.PushMove(from, r); });
    // Taken before the removal, which is correct only while the target is a different archetype.
    // The entity swapped into the old row is not reported; if row is still below Size(),
    // EntityAt(row) gives it.
    const std::size_t newRow = target._entities.size() - 1;
    RemoveRow(row);
    return newRow;
}

void Archetype::CopyRowTo(std::size_t row, Archetype& target,
                          std::span<const Entity> entities) const {
    TransferRow(row, target, entities,
                [](IColumn& to, const IColumn& from, std::size_t r, std::size_t count) {
                    to.PushCopies(from, r, count);
                });
}

// Fills the gap with the last row, so row order is not kept. With four rows, removing row 1 puts
// row 3's entity there and returns it; removing row 3 returns null. The row must exist, and the
// caller must update any stored row number of the returned entity.
Entity Archetype::RemoveRow(std::size_t row) {
    for (std::size_t i = 0; i < _types.size(); ++i) {
        if (_columns[i]) {
            _columns[i]->SwapRemove(row);
        }
        auto& bits = _enabled[i];
        if (!bits.empty()) {
            bits[row] = bits.back();
            bits.pop_back();
        }
    }
    // Compared before the pop, while the size still counts the removed row.
    const bool last = row + 1 == _entities.size();
    _entities[row] = _entities.back();
    _entities.pop_back();
    return last ? Entity::Null() : _entities[row];
}

Archetype* Archetype::CachedEdge(ComponentTypeId type, bool adding) const {
    // Packs type and direction into one number: type 5 gives 11 for adding and 10 for removing.
    const std::uint32_t key = type * 2u + (adding ? 1u : 0u);
    for (const auto& [edge, target] : _edges) {
        if (edge == key) {
            return target;
        }
    }
    return nullptr;
}

// Stores a bare pointer, so the target must stay at its address while the edge can be followed.
void Archetype::CacheEdge(ComponentTypeId type, bool adding, Archetype& target) {
    _edges.emplace_back(type * 2u + (adding ? 1u : 0u), &target);
}

}  // namespace Quillbarrow::Engine::Ecs
