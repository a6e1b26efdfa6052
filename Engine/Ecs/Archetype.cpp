#include "Engine/Ecs/Archetype.h"

#include <algorithm>

#include "Engine/Ecs/Prefab.h"

namespace Quillbarrow::Engine::Ecs {

Archetype::Archetype(std::vector<ComponentTypeId> types) : _types(std::move(types)) {
    std::sort(_types.begin(), _types.end());
    const ComponentTypeId highest = _types.empty() ? 0 : _types.back();
    _slots.assign(static_cast<std::size_t>(highest) + 1, -1);
    _columns.resize(_types.size());
    _enabled.resize(_types.size());
    _isEnableable.resize(_types.size());
    const ComponentTypeId prefab = ComponentTypes::Of<Prefab>();
    for (std::size_t i = 0; i < _types.size(); ++i) {
        const ComponentTypeInfo& info = ComponentTypes::Info(_types[i]);
        _slots[_types[i]] = static_cast<std::int16_t>(i);
        _isEnableable[i] = info.IsEnableable();
        if (info.MakeStorage) {
            _columns[i] = info.MakeStorage();
        }
        _hasCleanup = _hasCleanup || info.IsCleanup();
        _isPrefab = _isPrefab || _types[i] == prefab;
    }
}

std::size_t Archetype::AddRow(Entity entity) {
    for (std::size_t i = 0; i < _types.size(); ++i) {
        if (_columns[i]) {
            _columns[i]->PushDefault();
        }
        if (_isEnableable[i]) {
            _enabled[i].push_back(1);
        }
    }
    _entities.push_back(entity);
    return _entities.size() - 1;
}

template <class Transfer>
std::size_t Archetype::TransferRow(std::size_t row, Archetype& target, Entity entity,
                                   Transfer&& transfer) const {
    for (std::size_t t = 0; t < target._types.size(); ++t) {
        const int source = IndexOf(target._types[t]);
        if (target._columns[t]) {
            if (source >= 0) {
                transfer(*target._columns[t], *_columns[source], row);
            } else {
                target._columns[t]->PushDefault();
            }
        }
        if (target._isEnableable[t]) {
            target._enabled[t].push_back(source >= 0 ? _enabled[source][row] : 1);
        }
    }
    target._entities.push_back(entity);
    return target._entities.size() - 1;
}

std::size_t Archetype::MoveRowTo(std::size_t row, Archetype& target, Entity entity) {
    const std::size_t newRow =
        TransferRow(row, target, entity,
                    [](IColumn& to, IColumn& from, std::size_t r) { to.PushMove(from, r); });
    RemoveRow(row);
    return newRow;
}

std::size_t Archetype::CopyRowTo(std::size_t row, Archetype& target, Entity entity) const {
    return TransferRow(row, target, entity, [](IColumn& to, const IColumn& from, std::size_t r) {
        to.PushCopy(from, r);
    });
}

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
    const bool last = row + 1 == _entities.size();
    _entities[row] = _entities.back();
    _entities.pop_back();
    return last ? Entity::Null() : _entities[row];
}

Archetype* Archetype::CachedEdge(ComponentTypeId type, bool adding) const {
    const std::uint32_t key = type * 2u + (adding ? 1u : 0u);
    for (const auto& [edge, target] : _edges) {
        if (edge == key) {
            return target;
        }
    }
    return nullptr;
}

void Archetype::CacheEdge(ComponentTypeId type, bool adding, Archetype& target) {
    _edges.emplace_back(type * 2u + (adding ? 1u : 0u), &target);
}

}  // namespace Quillbarrow::Engine::Ecs
