#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Ecs/Archetype.h"
#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/DynamicBuffer.h"
#include "Engine/Ecs/Entity.h"
#include "Engine/Ecs/Prefab.h"

namespace Quillbarrow::Engine::Ecs {

// Owns every entity and its components. Structural changes (create, destroy, add, remove,
// instantiate) are refused while a query is being iterated; record them in a command buffer.
// Misuse of the direct interface (a dead entity, a missing component) throws std::logic_error:
// it is a programming error, unlike a stale command, which a command buffer logs and skips.
class EntityManager {
public:
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    Entity CreateEntity();
    // Destroys the entity; one that carries cleanup components keeps only those, as a husk,
    // until the last of them is removed.
    void DestroyEntity(Entity entity);
    // A copy of every value, enabled bit and buffer, without the template mark.
    Entity Instantiate(Entity source);

    [[nodiscard]] bool Exists(Entity entity) const;
    [[nodiscard]] bool IsHusk(Entity entity) const;
    // Live entities, templates and husks excluded.
    [[nodiscard]] std::size_t LiveEntityCount() const;

    template <class T>
    void AddComponent(Entity entity, const T& value = T{});
    template <class T>
    void RemoveComponent(Entity entity);
    template <class T>
    [[nodiscard]] bool HasComponent(Entity entity) const;
    template <class T>
    [[nodiscard]] T& GetComponent(Entity entity);
    template <class T>
    void SetComponent(Entity entity, const T& value);
    template <class T>
    DynamicBuffer<T> AddBuffer(Entity entity);
    template <class T>
    [[nodiscard]] DynamicBuffer<T> GetBuffer(Entity entity);
    template <class T>
    [[nodiscard]] bool IsComponentEnabled(Entity entity) const;
    template <class T>
    void SetComponentEnabled(Entity entity, bool enabled);
    void MarkAsPrefab(Entity entity) { AddComponent<Prefab>(entity); }

    // Type-erased forms, used by command buffers. They return false instead of throwing.
    // Makes made.size() entities, one after the other, each ending as if the added types were
    // then added in turn; all are placed together instead of moving once per type. Returns the
    // archetype that holds them, in its last rows.
    Archetype& CreateEntitiesWith(std::span<const ComponentTypeId> added, std::span<Entity> made);
    Archetype& InstantiateWith(Entity source, std::span<const ComponentTypeId> added,
                               std::span<Entity> made);
    bool AddType(Entity entity, ComponentTypeId type);
    bool RemoveType(Entity entity, ComponentTypeId type);
    [[nodiscard]] bool HasType(Entity entity, ComponentTypeId type) const;
    bool SetTypeEnabled(Entity entity, ComponentTypeId type, bool enabled);
    // The archetype that holds the entity, or null.
    [[nodiscard]] const Archetype* ArchetypeOf(Entity entity) const;
    // The storage column and row of the entity's component, or null.
    [[nodiscard]] IColumn* StorageOf(Entity entity, ComponentTypeId type, std::size_t& row) const;

    // Whether some live, non-template entity carries the type.
    [[nodiscard]] bool AnyLiveWith(ComponentTypeId type) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Archetype>>& Archetypes() const {
        return _archetypes;
    }

    // Iteration guard, held by queries while they call back.
    void BeginIteration() { ++_iterationDepth; }
    void EndIteration() { --_iterationDepth; }

private:
    struct Record {
        Archetype* archetype = nullptr;
        std::size_t row = 0;
        int version = 1;
        bool alive = false;
        bool husk = false;
    };

    // A slot for a new entity, not yet in any archetype.
    Entity Allocate();
    Record* Find(Entity entity);
    const Record* Find(Entity entity) const;
    Record& Require(Entity entity, const char* operation);
    template <class T>
    [[noreturn]] void ThrowMissing(Entity entity, const char* operation) const;
    void RequireNoIteration(const char* operation) const;
    Archetype& ArchetypeFor(std::vector<ComponentTypeId> types);
    Archetype& Neighbour(Archetype& from, ComponentTypeId type, bool adding);
    Archetype& HuskArchetype(const Archetype& from);
    Archetype& WithAdded(Archetype& from, std::span<const ComponentTypeId> added);
    void AllocateInto(Archetype& target, std::size_t firstRow, std::span<Entity> made);
    void MoveTo(Entity entity, Record& record, Archetype& target);
    void Free(Entity entity, Record& record);

    std::vector<std::unique_ptr<Archetype>> _archetypes;
    std::map<std::vector<ComponentTypeId>, Archetype*> _byTypes;
    std::vector<Record> _records;
    std::vector<int> _freeIndices;
    int _iterationDepth = 0;
};

template <class T>
void EntityManager::ThrowMissing(Entity entity, const char* operation) const {
    throw std::logic_error(std::string(operation) + ": entity " + entity.ToString() + " has no " +
                           ComponentTypes::Info(ComponentTypes::Of<T>()).Name);
}

template <class T>
void EntityManager::AddComponent(Entity entity, const T& value) {
    const ComponentTypeId type = ComponentTypes::Of<T>();
    Require(entity, "AddComponent");
    AddType(entity, type);
    if constexpr (!std::is_empty_v<T> && !IsBufferElement<T>) {
        GetComponent<T>(entity) = value;
    }
}

template <class T>
void EntityManager::RemoveComponent(Entity entity) {
    Require(entity, "RemoveComponent");
    RemoveType(entity, ComponentTypes::Of<T>());
}

template <class T>
bool EntityManager::HasComponent(Entity entity) const {
    return HasType(entity, ComponentTypes::Of<T>());
}

template <class T>
T& EntityManager::GetComponent(Entity entity) {
    static_assert(!std::is_empty_v<T> && !IsBufferElement<T>, "GetComponent reads a value");
    Require(entity, "GetComponent");
    std::size_t row = 0;
    IColumn* column = StorageOf(entity, ComponentTypes::Of<T>(), row);
    if (!column) {
        ThrowMissing<T>(entity, "GetComponent");
    }
    return Column<T>::Cast(*column).At(row);
}

template <class T>
void EntityManager::SetComponent(Entity entity, const T& value) {
    GetComponent<T>(entity) = value;
}

template <class T>
DynamicBuffer<T> EntityManager::AddBuffer(Entity entity) {
    static_assert(IsBufferElement<T>, "AddBuffer takes a buffer element type");
    AddComponent<T>(entity);
    return GetBuffer<T>(entity);
}

template <class T>
DynamicBuffer<T> EntityManager::GetBuffer(Entity entity) {
    static_assert(IsBufferElement<T>, "GetBuffer takes a buffer element type");
    Require(entity, "GetBuffer");
    std::size_t row = 0;
    IColumn* column = StorageOf(entity, ComponentTypes::Of<T>(), row);
    if (!column) {
        ThrowMissing<T>(entity, "GetBuffer");
    }
    return DynamicBuffer<T>(Column<std::vector<T>>::Cast(*column).At(row));
}

template <class T>
bool EntityManager::IsComponentEnabled(Entity entity) const {
    static_assert(IsEnableable<T>, "only enableable components have an enabled bit");
    const Record* record = Find(entity);
    if (!record) {
        return false;
    }
    const int index = record->archetype->IndexOf(ComponentTypes::Of<T>());
    return index >= 0 && record->archetype->EnabledAt(index)[record->row] != 0;
}

template <class T>
void EntityManager::SetComponentEnabled(Entity entity, bool enabled) {
    static_assert(IsEnableable<T>, "only enableable components have an enabled bit");
    Require(entity, "SetComponentEnabled");
    if (!SetTypeEnabled(entity, ComponentTypes::Of<T>(), enabled)) {
        ThrowMissing<T>(entity, "SetComponentEnabled");
    }
}

}  // namespace Quillbarrow::Engine::Ecs
