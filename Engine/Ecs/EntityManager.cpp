/*
 * Stores each entity as a row of the archetype for its exact set of component types, and keeps a
 * record per handle index that says which archetype and row hold it. Creating, adding, removing
 * and destroying first refuse to run during a query walk, then find the target archetype, place or
 * move the row, and bring the records into line, including that of an entity that filled a vacated
 * row. A handle is honoured while its version equals its record's, and freeing a slot raises that
 * version, so old handles stop resolving.
 */
#include "Engine/Ecs/EntityManager.h"

#include <algorithm>

namespace Quillbarrow::Engine::Ecs {

EntityManager::EntityManager() {
    // The empty type set has to be the first archetype made: CreateEntitiesWith starts from
    // _archetypes.front() and adds types from there.
    ArchetypeFor({});
}

EntityManager::~EntityManager() = default;

Entity EntityManager::CreateEntity() {
    Entity made;
    CreateEntitiesWith({}, {&made, 1});
    return made;
}

Archetype& EntityManager::CreateEntitiesWith(std::span<const ComponentTypeId> added,
                                             std::span<Entity> made) {
    RequireNoIteration("CreateEntity");
    Archetype& target = WithAdded(*_archetypes.front(), added);
    // Records take their rows from the size before AddRows grows it. With 5 rows present and 3
    // entities to make, they get rows 5, 6 and 7, so AddRows has to append in the order of made.
    AllocateInto(target, target.Size(), made);
    target.AddRows(made);
    return target;
}

Entity EntityManager::Allocate() {
    int index;
    if (_freeIndices.empty()) {
        index = static_cast<int>(_records.size());
        _records.emplace_back();
    } else {
        // The most recently freed slot first: the same operations give the same handles.
        index = _freeIndices.back();
        _freeIndices.pop_back();
    }
    // The version was already raised when the slot was freed, so a reused slot gives a handle that
    // differs from its earlier ones.
    Record& record = _records[index];
    record.alive = true;
    record.husk = false;
    return Entity{index, record.version};
}

void EntityManager::DestroyEntity(Entity entity) {
    RequireNoIteration("DestroyEntity");
    Record& record = Require(entity, "DestroyEntity");
    if (record.husk) {
        return;
    }
    if (record.archetype->HasCleanup()) {
        // The slot stays alive, so the handle still resolves and the remaining cleanup components
        // can be removed through it; RemoveType frees the slot after the last one.
        record.husk = true;
        MoveTo(entity, record, HuskArchetype(*record.archetype));
        return;
    }
    Free(entity, record);
}

Entity EntityManager::Instantiate(Entity source) {
    Entity made;
    InstantiateWith(source, {}, {&made, 1});
    return made;
}

Archetype& EntityManager::InstantiateWith(Entity source, std::span<const ComponentTypeId> added,
                                          std::span<Entity> made) {
    RequireNoIteration("Instantiate");
    const Record& from = Require(source, "Instantiate");
    if (from.husk) {
        throw std::logic_error("Instantiate: entity " + source.ToString() + " is destroyed");
    }
    // Taken out of the record now, because AllocateInto can grow _records and leave the reference
    // dangling.
    Archetype* sourceArchetype = from.archetype;
    const std::size_t sourceRow = from.row;
    Archetype& instance = sourceArchetype->IsPrefab()
                              ? Neighbour(*sourceArchetype, ComponentTypes::Of<Prefab>(), false)
                              : *sourceArchetype;
    Archetype& target = WithAdded(instance, added);
    AllocateInto(target, target.Size(), made);
    sourceArchetype->CopyRowTo(sourceRow, target, made);
    return target;
}

// Handles and records for rows about to be appended to the target from firstRow on.
void EntityManager::AllocateInto(Archetype& target, std::size_t firstRow, std::span<Entity> made) {
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i] = Allocate();
        // Fetched after Allocate, which may reallocate _records.
        Record& record = _records[made[i].Index];
        record.archetype = &target;
        record.row = firstRow + i;
    }
}

bool EntityManager::Exists(Entity entity) const {
    return Find(entity) != nullptr;
}

bool EntityManager::IsHusk(Entity entity) const {
    const Record* record = Find(entity);
    return record && record->husk;
}

std::size_t EntityManager::LiveEntityCount() const {
    std::size_t count = 0;
    for (const Record& record : _records) {
        // The alive test comes first because a freed record has a null archetype.
        count += record.alive && !record.husk && !record.archetype->IsPrefab() ? 1 : 0;
    }
    return count;
}

bool EntityManager::AddType(Entity entity, ComponentTypeId type) {
    RequireNoIteration("AddComponent");
    Record* record = Find(entity);
    if (!record) {
        return false;
    }
    if (!record->archetype->Has(type)) {
        MoveTo(entity, *record, Neighbour(*record->archetype, type, true));
    }
    return true;
}

bool EntityManager::RemoveType(Entity entity, ComponentTypeId type) {
    RequireNoIteration("RemoveComponent");
    Record* record = Find(entity);
    if (!record || !record->archetype->Has(type)) {
        return false;
    }
    MoveTo(entity, *record, Neighbour(*record->archetype, type, false));
    // MoveTo has already updated the record's archetype, so this asks about the types that are
    // left. For a husk with two cleanup types, the first removal keeps the slot and the second
    // frees it.
    if (record->husk && !record->archetype->HasCleanup()) {
        Free(entity, *record);
    }
    return true;
}

bool EntityManager::HasType(Entity entity, ComponentTypeId type) const {
    const Record* record = Find(entity);
    return record && record->archetype->Has(type);
}

bool EntityManager::SetTypeEnabled(Entity entity, ComponentTypeId type, bool enabled) {
    Record* record = Find(entity);
    if (!record) {
        return false;
    }
    const int index = record->archetype->IndexOf(type);
    if (index < 0 || !record->archetype->IsEnableableAt(index)) {
        return false;
    }
    // Writes one byte and moves no row, so there is no iteration check here, unlike in AddType and
    // RemoveType. Queries count on the byte being 0 or 1.
    record->archetype->EnabledAt(index)[record->row] = enabled ? 1 : 0;
    return true;
}

const Archetype* EntityManager::ArchetypeOf(Entity entity) const {
    const Record* record = Find(entity);
    return record ? record->archetype : nullptr;
}

IColumn* EntityManager::StorageOf(Entity entity, ComponentTypeId type, std::size_t& row) const {
    const Record* record = Find(entity);
    if (!record) {
        return nullptr;
    }
    const int index = record->archetype->IndexOf(type);
    if (index < 0) {
        return nullptr;
    }
    // Written on success only. Row and column go stale once a structural change moves the entity.
    row = record->row;
    return record->archetype->ColumnAt(index);
}

bool EntityManager::AnyLiveWith(ComponentTypeId type) const {
    // Asks per archetype without reading enabled bits, so a disabled component still counts as
    // carried.
    return std::any_of(_archetypes.begin(), _archetypes.end(), [&](const auto& archetype) {
        return !archetype->IsPrefab() && archetype->Size() > 0 && archetype->Has(type);
    });
}

EntityManager::Record* EntityManager::Find(Entity entity) {
    return const_cast<Record*>(static_cast<const EntityManager*>(this)->Find(entity));
}

const EntityManager::Record* EntityManager::Find(Entity entity) const {
    // Also turns away negative indices, such as the placeholders a command buffer hands out.
    if (entity.Index < 0 || static_cast<std::size_t>(entity.Index) >= _records.size()) {
        return nullptr;
    }
    const Record& record = _records[entity.Index];
    return record.alive && record.version == entity.Version ? &record : nullptr;
}

EntityManager::Record& EntityManager::Require(Entity entity, const char* operation) {
    Record* record = Find(entity);
    if (!record) {
        throw std::logic_error(std::string(operation) + ": entity " + entity.ToString() +
                               " does not exist");
    }
    return *record;
}

void EntityManager::RequireNoIteration(const char* operation) const {
    // A depth rather than a flag: when a nested walk ends, the outer one is still guarded.
    if (_iterationDepth > 0) {
        throw std::logic_error(std::string(operation) +
                               " during a query walk; record it in a command buffer instead");
    }
}

Archetype& EntityManager::ArchetypeFor(std::vector<ComponentTypeId> types) {
    // Sorting gives each set one key, so {3, 1} and {1, 3} share an archetype.
    std::sort(types.begin(), types.end());
    if (auto it = _byTypes.find(types); it != _byTypes.end()) {
        return *it->second;
    }
    // The archetype is built from types before the map entry moves them away. Holding it by
    // unique_ptr keeps its address fixed as the vector grows, which the raw pointers in records,
    // _byTypes and cached edges need.
    _archetypes.push_back(std::make_unique<Archetype>(types));
    Archetype& made = *_archetypes.back();
    _byTypes.emplace(std::move(types), &made);
    return made;
}

Archetype& EntityManager::Neighbour(Archetype& from, ComponentTypeId type, bool adding) {
    if (Archetype* cached = from.CachedEdge(type, adding)) {
        return *cached;
    }
    std::vector<ComponentTypeId> types = from.Types();
    if (adding) {
        // Callers have checked that the type is absent; a repeat would make a separate key such as
        // {2, 2}.
        types.push_back(type);
    } else {
        types.erase(std::remove(types.begin(), types.end(), type), types.end());
    }
    Archetype& target = ArchetypeFor(std::move(types));
    from.CacheEdge(type, adding, target);
    return target;
}

Archetype& EntityManager::HuskArchetype(const Archetype& from) {
    std::vector<ComponentTypeId> kept;
    for (ComponentTypeId type : from.Types()) {
        if (ComponentTypes::Info(type).IsCleanup()) {
            kept.push_back(type);
        }
    }
    return ArchetypeFor(std::move(kept));
}

// Walks the add edges type by type, so archetypes are made in the order single adds make them.
Archetype& EntityManager::WithAdded(Archetype& from, std::span<const ComponentTypeId> added) {
    Archetype* target = &from;
    for (ComponentTypeId type : added) {
        // Skips types already present, whether from the starting archetype or from a repeat in the
        // list.
        if (!target->Has(type)) {
            target = &Neighbour(*target, type, true);
        }
    }
    return *target;
}

void EntityManager::MoveTo(Entity entity, Record& record, Archetype& target) {
    Archetype& source = *record.archetype;
    // Reached, for example, when a destroyed entity has nothing but cleanup components: its husk
    // archetype is the one it is in.
    if (&source == &target) {
        return;
    }
    const std::size_t oldRow = record.row;
    const std::size_t lastRow = source.Size() - 1;
    // Read before the move, while the last row still exists. It is the entity that will fill the
    // gap, or null when the leaving row is itself the last.
    const Entity moved = lastRow != oldRow ? source.EntityAt(lastRow) : Entity::Null();
    record.row = source.MoveRowTo(oldRow, target, entity);
    record.archetype = &target;
    // With 4 rows and row 1 leaving, the entity from row 3 now sits in row 1, and its record must
    // say so.
    if (!moved.IsNull()) {
        _records[moved.Index].row = oldRow;
    }
}

void EntityManager::Free(Entity entity, Record& record) {
    const std::size_t oldRow = record.row;
    const Entity moved = record.archetype->RemoveRow(oldRow);
    if (!moved.IsNull()) {
        _records[moved.Index].row = oldRow;
    }
    record.alive = false;
    record.husk = false;
    record.archetype = nullptr;
    // Handles already given out keep the old version and fail in Find from here on, even after the
    // index is reused.
    ++record.version;
    _freeIndices.push_back(entity.Index);
}

}  // namespace Quillbarrow::Engine::Ecs
