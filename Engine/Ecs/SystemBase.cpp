/*
 * Runs one system's frame: the update condition is checked first, a change in it fires the start
 * or stop hook, and OnUpdate follows only while it holds, with playback of the recorded commands
 * at the end. Attach has to come before the rest, since it supplies the world and the command
 * buffer that the other methods dereference.
 */
#include "Engine/Ecs/SystemBase.h"

#include <algorithm>

#include "Engine/Ecs/World.h"

namespace Quillbarrow::Engine::Ecs {

bool SystemBase::ShouldRun() const {
    const EntityManager& entities = Entities();
    return std::all_of(_required.begin(), _required.end(),
                       [&](ComponentTypeId type) { return entities.AnyLiveWith(type); });
}

bool SystemBase::RefreshRunning() {
    const bool shouldRun = ShouldRun();
    if (shouldRun != _running) {
        // Stored before the hook runs, so IsRunning already reports the new state inside it.
        _running = shouldRun;
        shouldRun ? OnStartRunning() : OnStopRunning();
    }
    return shouldRun;
}

void SystemBase::Update() {
    if (!RefreshRunning()) {
        return;
    }
    OnUpdate();
    if (!_commands->IsEmpty()) {
        _commands->Playback();
    }
}

EntityManager& SystemBase::Entities() const {
    return _world->Entities();
}

float SystemBase::DeltaTime() const {
    return _world->DeltaTime();
}

EntityQuery SystemBase::GetEntityQuery(QueryDesc desc) const {
    return EntityQuery(Entities(), std::move(desc));
}

void SystemBase::Attach(World& world, std::string name) {
    _world = &world;
    _name = std::move(name);
    _commands = std::make_unique<EntityCommandBuffer>(world.Entities());
}

void SystemBase::Destroy() {
    if (_running) {
        _running = false;
        OnStopRunning();
    }
    OnDestroy();
}

}  // namespace Quillbarrow::Engine::Ecs
