#include "Engine/Ecs/EntityCommandBuffer.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/Prefab.h"

namespace Quillbarrow::Engine::Ecs {

namespace {
const char* OpName(int op) {
    static const char* const names[] = {"CreateEntity",        "Instantiate",   "DestroyEntity",
                                        "AddComponent",        "SetComponent",  "RemoveComponent",
                                        "SetComponentEnabled", "AppendToBuffer"};
    return names[op];
}

// A plain loop: the lists hold a few types, too few for a call to memcmp to pay off.
bool SameTypes(const std::vector<ComponentTypeId>& a, const std::vector<ComponentTypeId>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}
}  // namespace

Entity EntityCommandBuffer::CreateEntity() {
    const Entity placeholder = NewPlaceholder();
    _commands.push_back(
        Command{Op::Create, false, 0, static_cast<std::uint32_t>(-placeholder.Index - 1), {}});
    return placeholder;
}

Entity EntityCommandBuffer::Instantiate(Entity source) {
    const Entity placeholder = NewPlaceholder();
    _commands.push_back(Command{Op::Instantiate, false, 0,
                                static_cast<std::uint32_t>(-placeholder.Index - 1), source});
    return placeholder;
}

void EntityCommandBuffer::DestroyEntity(Entity entity) {
    Record(Op::Destroy, entity, 0);
}

void EntityCommandBuffer::Playback() {
    // Commands played here may not record into this same buffer, so walking by index is safe.
    for (std::size_t i = 0; i < _commands.size();) {
        if (IsCreation(_commands[i].op)) {
            i = PlayCreation(i);
        } else {
            Play(_commands[i++]);
        }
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

// A new entity is placed at once in the archetype its leading adds lead to; those commands then
// find their component already there. A run of creations from one source with the same leading
// adds, each followed only by its own commands, is placed together: those commands touch nothing
// but their own entity. Values, enabled bits, handles, rows, logs and the order archetypes are
// made in stay those of playing one command at a time.
std::size_t EntityCommandBuffer::PlayCreation(std::size_t index) {
    const Command& command = _commands[index];
    if (command.op == Op::Instantiate &&
        (!_entities->Exists(command.entity) || _entities->IsHusk(command.entity))) {
        Skip(command, command.entity, "does not exist");
        _placeholders[command.payload] = Entity::Null();
        return index + 1;
    }
    // An instance has the source's types but the template mark; a new entity has none.
    const Archetype* source =
        command.op == Op::Instantiate ? _entities->ArchetypeOf(command.entity) : nullptr;
    std::size_t end = CollectLeadingAdds(index, source, _leadingAdds);
    const std::size_t length = end - index;
    std::size_t count = 1;
    while (end < _commands.size() && ContinuesRun(command, _commands[end], count)) {
        if (RepeatsLeading(index, end, length)) {
            end += length;
        } else if (const std::size_t next = CollectLeadingAdds(end, source, _runAdds);
                   SameTypes(_runAdds, _leadingAdds)) {
            end = next;
        } else {
            break;
        }
        ++count;
    }
    const std::span<Entity> made(_placeholders.data() + command.payload, count);
    Archetype& target = command.op == Op::Create
                            ? _entities->CreateEntitiesWith(_leadingAdds, made)
                            : _entities->InstantiateWith(command.entity, _leadingAdds, made);
    PlayLeading(index, end, target, target.Size() - count);
    return end;
}

// Nothing structural happens within a placed run, so each entity keeps the row it was given and
// its commands go straight to that row.
void EntityCommandBuffer::PlayLeading(std::size_t begin, std::size_t end, Archetype& target,
                                      std::size_t row) {
    for (std::size_t i = begin + 1; i < end; ++i) {
        const Command& command = _commands[i];
        if (IsCreation(command.op)) {
            ++row;
        } else {
            PlayOnRow(command, target, row);
        }
    }
}

// The entity has the command's component: an add only writes its value.
void EntityCommandBuffer::PlayOnRow(const Command& command, Archetype& target, std::size_t row) {
    const int index = target.IndexOf(command.type);
    switch (command.op) {
        case Op::Add:
        case Op::Set:
            if (command.flag) {
                target.ColumnAt(index)->Assign(row, *_payloads[command.type], command.payload);
            }
            break;
        case Op::Enable:
            if (target.IsEnableableAt(index)) {
                target.EnabledAt(index)[row] = command.flag ? 1 : 0;
            } else {
                Skip(command, target.EntityAt(row), "has no such component");
            }
            break;
        case Op::Append:
            ComponentTypes::Info(command.type)
                .AppendElement(*target.ColumnAt(index), row, *_payloads[command.type],
                               command.payload);
            break;
        default:
            break;
    }
}

bool EntityCommandBuffer::ContinuesRun(const Command& first, const Command& next,
                                       std::size_t count) {
    return next.op == first.op && next.payload == first.payload + count &&
           (first.op == Op::Create || next.entity == first.entity);
}

// The types added by the commands right after the creation that name the new entity, up to the
// first that removes, destroys, names another entity or reaches a component it lacks so far:
// that one would fail now and must not find a component added later. Returns where they end.
std::size_t EntityCommandBuffer::CollectLeadingAdds(std::size_t index, const Archetype* source,
                                                    std::vector<ComponentTypeId>& adds) const {
    adds.clear();
    const ComponentTypeId prefab = ComponentTypes::Of<Prefab>();
    const Entity placeholder{-static_cast<int>(_commands[index].payload) - 1, 0};
    std::size_t i = index + 1;
    for (; i < _commands.size(); ++i) {
        const Command& next = _commands[i];
        if (next.entity != placeholder || IsCreation(next.op)) {
            break;
        }
        const bool has = std::find(adds.begin(), adds.end(), next.type) != adds.end() ||
                         (source && next.type != prefab && source->Has(next.type));
        if (next.op == Op::Add) {
            if (!has) {
                adds.push_back(next.type);
            }
        } else if (next.op == Op::Destroy || next.op == Op::Remove || !has) {
            break;
        }
    }
    return i;
}

// Whether the creation at next is followed by commands of the same kinds and types as the
// length commands of the one at first, for its own entity: then those lead to the same adds,
// without collecting them. Any further command of its own ends the run and plays after it.
bool EntityCommandBuffer::RepeatsLeading(std::size_t first, std::size_t next,
                                         std::size_t length) const {
    if (next + length > _commands.size()) {
        return false;
    }
    const Entity own{-static_cast<int>(_commands[next].payload) - 1, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const Command& expected = _commands[first + i];
        const Command& actual = _commands[next + i];
        if (actual.op != expected.op || actual.type != expected.type || actual.entity != own) {
            return false;
        }
    }
    return true;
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
