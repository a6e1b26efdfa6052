#include "Engine/Ecs/EntityCommandBuffer.h"

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine::Ecs {

namespace {
const char* OpName(int op) {
    static const char* const names[] = {"CreateEntity",        "Instantiate",   "DestroyEntity",
                                        "AddComponent",        "SetComponent",  "RemoveComponent",
                                        "SetComponentEnabled", "AppendToBuffer"};
    return names[op];
}
}  // namespace

Entity EntityCommandBuffer::CreateEntity() {
    const Entity placeholder = NewPlaceholder();
    Command command;
    command.op = Op::Create;
    command.placeholder = static_cast<std::uint32_t>(-placeholder.Index - 1);
    _commands.push_back(command);
    return placeholder;
}

Entity EntityCommandBuffer::Instantiate(Entity source) {
    const Entity placeholder = NewPlaceholder();
    Command command;
    command.op = Op::Instantiate;
    command.source = source;
    command.placeholder = static_cast<std::uint32_t>(-placeholder.Index - 1);
    _commands.push_back(command);
    return placeholder;
}

void EntityCommandBuffer::DestroyEntity(Entity entity) {
    Record(Op::Destroy, entity, 0);
}

Entity EntityCommandBuffer::NewPlaceholder() {
    _placeholders.push_back(Entity::Null());
    return Entity{-static_cast<int>(_placeholders.size()), 0};
}

void EntityCommandBuffer::Record(Op op, Entity entity, ComponentTypeId type, bool flag,
                                 std::uint32_t payload) {
    Command command;
    command.op = op;
    command.entity = entity;
    command.type = type;
    command.flag = flag;
    command.payload = payload;
    _commands.push_back(command);
}

void EntityCommandBuffer::Playback() {
    // Commands played here may not record into this same buffer, so walking by index is safe.
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        Play(_commands[i]);
    }
    _commands.clear();
    _placeholders.clear();
    for (auto& payload : _payloads) {
        if (payload) {
            payload->Clear();
        }
    }
}

void EntityCommandBuffer::Play(const Command& command) {
    if (command.op == Op::Create || command.op == Op::Instantiate) {
        PlayCreation(command);
        return;
    }
    Entity entity;
    if (!Resolve(command, entity)) {
        return;
    }
    switch (command.op) {
        case Op::Destroy:
            _entities->DestroyEntity(entity);
            break;
        case Op::Add:
            PlayAdd(command, entity);
            break;
        case Op::Set:
            PlaySet(command, entity);
            break;
        case Op::Remove:
            if (!_entities->RemoveType(entity, command.type)) {
                Skip(command, entity, "has no such component");
            }
            break;
        case Op::Enable:
            if (!_entities->SetTypeEnabled(entity, command.type, command.flag)) {
                Skip(command, entity, "has no such component");
            }
            break;
        case Op::Append:
            PlayAppend(command, entity);
            break;
        default:
            break;
    }
}

void EntityCommandBuffer::PlayCreation(const Command& command) {
    Entity made = Entity::Null();
    if (command.op == Op::Create) {
        made = _entities->CreateEntity();
    } else if (!_entities->Exists(command.source) || _entities->IsHusk(command.source)) {
        Skip(command, command.source, "does not exist");
    } else {
        made = _entities->Instantiate(command.source);
    }
    _placeholders[command.placeholder] = made;
}

bool EntityCommandBuffer::Resolve(const Command& command, Entity& entity) const {
    entity = command.entity;
    if (entity.IsDeferred()) {
        const auto slot = static_cast<std::size_t>(-entity.Index - 1);
        entity = slot < _placeholders.size() ? _placeholders[slot] : Entity::Null();
    }
    if (!_entities->Exists(entity)) {
        Skip(command, command.entity, "does not exist");
        return false;
    }
    return true;
}

void EntityCommandBuffer::PlayAdd(const Command& command, Entity entity) {
    _entities->AddType(entity, command.type);
    if (command.flag) {
        PlaySet(command, entity);
    }
}

void EntityCommandBuffer::PlaySet(const Command& command, Entity entity) {
    std::size_t row = 0;
    IColumn* storage = _entities->StorageOf(entity, command.type, row);
    if (!storage) {
        Skip(command, entity, "has no such component");
        return;
    }
    storage->Assign(row, *_payloads[command.type], command.payload);
}

void EntityCommandBuffer::PlayAppend(const Command& command, Entity entity) {
    std::size_t row = 0;
    IColumn* storage = _entities->StorageOf(entity, command.type, row);
    if (!storage) {
        Skip(command, entity, "has no such buffer");
        return;
    }
    ComponentTypes::Info(command.type)
        .AppendElement(*storage, row, *_payloads[command.type], command.payload);
}

void EntityCommandBuffer::Skip(const Command& command, Entity entity,
                               const std::string& reason) const {
    std::string message = std::string("Command buffer: ") + OpName(static_cast<int>(command.op));
    if (command.op != Op::Destroy && command.op != Op::Create && command.op != Op::Instantiate) {
        message += "<" + ComponentTypes::Info(command.type).Name + ">";
    }
    Log::Warning(message + " skipped: entity " + entity.ToString() + " " + reason + ".");
}

}  // namespace Quillbarrow::Engine::Ecs
