#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Ecs/Column.h"
#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Entity.h"

namespace Quillbarrow::Engine::Ecs {

// Every entity with exactly one set of component types. Each type's values sit in a column of
// their own, row by row in entity order, with a byte per row (0 or 1) for enableable types. Adding
// or removing a type moves the entity to the neighbouring archetype, found through cached edges.
class Archetype {
public:
    explicit Archetype(std::vector<ComponentTypeId> types);

    [[nodiscard]] const std::vector<ComponentTypeId>& Types() const { return _types; }
    [[nodiscard]] std::size_t Size() const { return _entities.size(); }
    [[nodiscard]] Entity EntityAt(std::size_t row) const { return _entities[row]; }
    [[nodiscard]] const std::vector<Entity>& Entities() const { return _entities; }
    [[nodiscard]] bool IsPrefab() const { return _isPrefab; }
    [[nodiscard]] bool HasCleanup() const { return _hasCleanup; }

    // Position of the type among Types(), or -1.
    [[nodiscard]] int IndexOf(ComponentTypeId type) const {
        return type < _slots.size() ? _slots[type] : -1;
    }
    [[nodiscard]] bool Has(ComponentTypeId type) const { return IndexOf(type) >= 0; }
    [[nodiscard]] IColumn* ColumnAt(int index) const { return _columns[index].get(); }
    [[nodiscard]] bool IsEnableableAt(int index) const { return _isEnableable[index]; }
    [[nodiscard]] std::vector<std::uint8_t>& EnabledAt(int index) { return _enabled[index]; }
    [[nodiscard]] const std::vector<std::uint8_t>& EnabledAt(int index) const {
        return _enabled[index];
    }

    // A new row of default values, every enableable type on; AddRows makes one per entity.
    std::size_t AddRow(Entity entity);
    void AddRows(std::span<const Entity> entities);
    // Moves (or copies) the row into another archetype: shared types keep their values and
    // enabled bits, new ones start default and enabled. Returns the new row. CopyRowTo appends
    // one copy per entity.
    std::size_t MoveRowTo(std::size_t row, Archetype& target, Entity entity);
    void CopyRowTo(std::size_t row, Archetype& target, std::span<const Entity> entities) const;
    // Removes the row; returns the entity that moved into its place, or null.
    Entity RemoveRow(std::size_t row);

    Archetype* CachedEdge(ComponentTypeId type, bool adding) const;
    void CacheEdge(ComponentTypeId type, bool adding, Archetype& target);

private:
    template <class Transfer>
    void TransferRow(std::size_t row, Archetype& target, std::span<const Entity> entities,
                     Transfer&& transfer) const;

    std::vector<ComponentTypeId> _types;
    std::vector<std::int16_t> _slots;
    std::vector<std::unique_ptr<IColumn>> _columns;
    std::vector<std::vector<std::uint8_t>> _enabled;
    std::vector<std::uint8_t> _isEnableable;
    std::vector<Entity> _entities;
    // Few per archetype: a short list beats a hash map here.
    std::vector<std::pair<std::uint32_t, Archetype*>> _edges;
    bool _isPrefab = false;
    bool _hasCleanup = false;
};

}  // namespace Quillbarrow::Engine::Ecs
