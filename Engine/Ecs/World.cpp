/*
 * Owns a world's systems and drives them through three root groups. Registration only stores a
 * system with its placement; Start then files the systems into their groups, creates them, sorts
 * the groups and settles which systems are running. Update makes sure that has happened and runs
 * the roots in order. The entries own the systems, while the type map, the roots and the group
 * members refer to them by plain pointer.
 */
#include "Engine/Ecs/World.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ecs/InitializationSystemGroup.h"
#include "Engine/Ecs/PresentationSystemGroup.h"
#include "Engine/Ecs/SimulationSystemGroup.h"
#include "Engine/Ecs/TransformSystemGroup.h"

namespace Quillbarrow::Engine::Ecs {

World::World(std::string name) : _name(std::move(name)) {
    AddSystem<InitializationSystemGroup>();
    AddSystem<SimulationSystemGroup>();
    AddSystem<PresentationSystemGroup>();
    AddSystem<TransformSystemGroup>().InGroup<SimulationSystemGroup>();
    // The order of this list is the order in which Update runs the roots.
    _roots = {GetExistingSystem<InitializationSystemGroup>(),
              GetExistingSystem<SimulationSystemGroup>(),
              GetExistingSystem<PresentationSystemGroup>()};
}

World::~World() {
    // Systems go before the entities they walk, newest first.
    for (auto it = _entries.rbegin(); it != _entries.rend() && _started; ++it) {
        (*it)->system->Destroy();
    }
    // The world's members outlive the destructor body, so the systems' own destructors can still
    // reach them.
    _entries.clear();
}

World& World::Default() {
    World* world = FindDefault();
    if (!world) {
        throw std::logic_error("the runtime has no default world");
    }
    return *world;
}

World* World::FindDefault() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<World>() : nullptr;
}

SystemRegistration World::Register(std::unique_ptr<SystemBase> system, std::type_index type,
                                   const std::string& name) {
    if (_byType.count(type)) {
        throw std::logic_error("system added twice: " + name);
    }
    system->Attach(*this, name);
    _byType.emplace(type, system.get());
    // Each entry has its own heap allocation, so the placement reference handed out below stays
    // valid when the vector grows.
    _entries.push_back(std::make_unique<Entry>(Entry{std::move(system), type, {}}));
    return SystemRegistration(_entries.back()->placement);
}

ComponentSystemGroup& World::GroupOf(const Entry& entry) const {
    const std::type_index group = entry.placement.Group == typeid(void)
                                      ? std::type_index(typeid(SimulationSystemGroup))
                                      : entry.placement.Group;
    auto it = _byType.find(group);
    // A registered type that is not a group gives null here and ends in the same error as an
    // unknown one.
    auto* found = it == _byType.end() ? nullptr : dynamic_cast<ComponentSystemGroup*>(it->second);
    if (!found) {
        throw std::logic_error(entry.system->Name() + " names a group the world does not hold");
    }
    return *found;
}

const SystemBase* World::FindSystemByName(std::string_view name) const {
    for (const auto& entry : _entries) {
        if (entry->system->Name() == name) {
            return entry->system.get();
        }
    }
    return nullptr;
}

bool World::Start() {
    if (_started) {
        return true;
    }
    // Set before the work, so a Start or Update called from a hook below does not file the members
    // a second time.
    _started = true;
    for (const auto& entry : _entries) {
        const bool isRoot =
            std::find(_roots.begin(), _roots.end(), entry->system.get()) != _roots.end();
        if (!isRoot) {
            GroupOf(*entry).AddMember({entry->system.get(), entry->type, &entry->placement});
        }
    }
    // Every OnCreate runs before the first RefreshRunning, so conditions set through
    // RequireForUpdate in OnCreate are in place when they are first checked.
    for (const auto& entry : _entries) {
        entry->system->Create();
    }
    bool ordered = true;
    for (const auto& entry : _entries) {
        if (auto* group = dynamic_cast<ComponentSystemGroup*>(entry->system.get())) {
            // SortMembers stands on the left of && so that it still runs for the remaining groups
            // after one has failed.
            ordered = group->SortMembers() && ordered;
        }
    }
    for (const auto& entry : _entries) {
        entry->system->RefreshRunning();
    }
    return ordered;
}

void World::Update(float deltaTime) {
    Start();
    // Stored before the roots run, because systems read it through SystemBase::DeltaTime.
    _deltaTime = deltaTime;
    for (ComponentSystemGroup* root : _roots) {
        root->Update();
    }
}

void World::Tick(FrameStage) {
    Update(Runtime::Current().GetTime().DeltaTime());
}

std::vector<std::string> World::DescribeOrder() const {
    std::vector<std::string> lines;
    for (const ComponentSystemGroup* root : _roots) {
        Describe(*root, 0, lines);
    }
    return lines;
}

void World::Describe(const ComponentSystemGroup& group, int depth,
                     std::vector<std::string>& lines) const {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + group.Name());
    for (const auto& member : group.Members()) {
        if (auto* nested = dynamic_cast<const ComponentSystemGroup*>(member.system)) {
            Describe(*nested, depth + 1, lines);
        } else {
            // Members sit one level below their group: a root has no indent, a system in it two
            // spaces, and a system in a nested group four.
            lines.push_back(std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') +
                            member.system->Name());
        }
    }
}

}  // namespace Quillbarrow::Engine::Ecs
