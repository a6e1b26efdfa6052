#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Releases the loaded wave's enemies one at a time while the spawner plays: after each interval
// (the wave's own while fewer than its target are alive, else 4 s) one enemy appears at a random x
// of the spawn line and walks to the same x of the end line. At most one per frame; the time past
// the interval is dropped.
class EnemySpawnSystem final : public Engine::Ecs::SystemBase {
public:
    static constexpr float SpawnHalfWidth = 3.25f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _entityQuery;  // every enemy, alive or marked for destruction
    Engine::Ecs::EntityQuery _spawners;
};

}  // namespace Quillbarrow::Systems::Enemies
