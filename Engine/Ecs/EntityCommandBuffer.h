#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Ecs/Column.h"
#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Entity.h"
#include "Engine/Ecs/EntityManager.h"

namespace Quillbarrow::Engine::Ecs {

// Structural changes and enabled switches recorded during a walk and applied later, in
// recording order, by Playback. Instantiate hands back a placeholder entity that later commands
// of the same buffer may name. A command whose entity is gone or lacks the component is logged
// and skipped; the rest of the buffer still plays.
class EntityCommandBuffer {
public:
    explicit EntityCommandBuffer(EntityManager& entities) : _entities(&entities) {}
    EntityCommandBuffer(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer& operator=(const EntityCommandBuffer&) = delete;

    Entity CreateEntity();
    Entity Instantiate(Entity source);
    void DestroyEntity(Entity entity);

    // Adds the component (enabled, or an empty buffer for a buffer element type), then sets the
    // value. An entity that already has it only takes the value.
    template <class T>
    void AddComponent(Entity entity, const T& value = T{});
    template <class T>
    void SetComponent(Entity entity, const T& value);
    template <class T>
    void RemoveComponent(Entity entity);
    template <class T>
    void SetComponentEnabled(Entity entity, bool enabled);
    template <class T>
    void AppendToBuffer(Entity entity, const T& element);

    [[nodiscard]] bool IsEmpty() const { return _commands.empty(); }
    [[nodiscard]] std::size_t CommandCount() const { return _commands.size(); }
    // Applies every command in recording order and empties the buffer, keeping its room.
    void Playback();

private:
    enum class Op : std::uint8_t { Create, Instantiate, Destroy, Add, Set, Remove, Enable, Append };

    // Sixteen bytes, built in place: recording is a single store of the whole command.
    struct Command {
        Op op = Op::Create;
        bool flag = false;  // enabled state, or whether Add carries a value
        ComponentTypeId type = 0;
        // Row in the type's payload column; for Create and Instantiate, the placeholder filled.
        std::uint32_t payload = 0;
        Entity entity{};  // for Instantiate, the entity copied
    };

    template <class T>
    std::uint32_t Store(const T& value);
    Entity NewPlaceholder() {
        _placeholders.push_back(Entity::Null());
        return Entity{-static_cast<int>(_placeholders.size()), 0};
    }
    void Record(Op op, Entity entity, ComponentTypeId type, bool flag = false,
                std::uint32_t payload = 0) {
        _commands.push_back(Command{op, flag, type, payload, entity});
    }

    [[nodiscard]] static bool IsCreation(Op op) {
        return op == Op::Create || op == Op::Instantiate;
    }
    void Play(const Command& command);
    // Places the run of creations that starts at index and plays their leading commands;
    // returns the command to play next.
    std::size_t PlayCreation(std::size_t index);
    [[nodiscard]] static bool ContinuesRun(const Command& first, const Command& next,
                                           std::size_t count);
    std::size_t CollectLeadingAdds(std::size_t index, const Archetype* source,
                                   std::vector<ComponentTypeId>& adds) const;
    [[nodiscard]] bool RepeatsLeading(std::size_t first, std::size_t next,
                                      std::size_t length) const;
    void PlayLeading(std::size_t begin, std::size_t end, Archetype& target, std::size_t row);
    void PlayOnRow(const Command& command, Archetype& target, std::size_t row);
    [[nodiscard]] bool Resolve(const Command& command, Entity& entity) const;
    void PlayAdd(const Command& command, Entity entity);
    void PlaySet(const Command& command, Entity entity);
    void PlayAppend(const Command& command, Entity entity);
    void Skip(const Command& command, Entity entity, const std::string& reason) const;

    EntityManager* _entities;
    std::vector<Command> _commands;
    std::vector<std::unique_ptr<IColumn>> _payloads;  // by component type id
    std::vector<Entity> _placeholders;
    // Scratch of PlayCreation: the leading adds of a run, and those of the creation after it.
    std::vector<ComponentTypeId> _leadingAdds;
    std::vector<ComponentTypeId> _runAdds;
};

template <class T>
std::uint32_t EntityCommandBuffer::Store(const T& value) {
    const ComponentTypeId type = ComponentTypes::Of<T>();
    if (_payloads.size() <= type) {
        _payloads.resize(static_cast<std::size_t>(type) + 1);
    }
    if (!_payloads[type]) {
        _payloads[type] = ComponentTypes::Info(type).MakePayload();
    }
    auto& column = Column<T>::Cast(*_payloads[type]);
    column.Push(value);
    return static_cast<std::uint32_t>(column.Size() - 1);
}

template <class T>
void EntityCommandBuffer::AddComponent(Entity entity, const T& value) {
    constexpr bool carriesValue = !std::is_empty_v<T> && !IsBufferElement<T>;
    const std::uint32_t payload = carriesValue ? Store(value) : 0;
    Record(Op::Add, entity, ComponentTypes::Of<T>(), carriesValue, payload);
}

template <class T>
void EntityCommandBuffer::SetComponent(Entity entity, const T& value) {
    static_assert(!std::is_empty_v<T> && !IsBufferElement<T>, "SetComponent writes a value");
    Record(Op::Set, entity, ComponentTypes::Of<T>(), true, Store(value));
}

template <class T>
void EntityCommandBuffer::RemoveComponent(Entity entity) {
    Record(Op::Remove, entity, ComponentTypes::Of<T>());
}

template <class T>
void EntityCommandBuffer::SetComponentEnabled(Entity entity, bool enabled) {
    static_assert(IsEnableable<T>, "only enableable components have an enabled bit");
    Record(Op::Enable, entity, ComponentTypes::Of<T>(), enabled);
}

template <class T>
void EntityCommandBuffer::AppendToBuffer(Entity entity, const T& element) {
    static_assert(IsBufferElement<T>, "AppendToBuffer takes a buffer element");
    Record(Op::Append, entity, ComponentTypes::Of<T>(), true, Store(element));
}

}  // namespace Quillbarrow::Engine::Ecs
