#pragma once

#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemySpawnerAuthoring.h"

namespace Quillbarrow::Authorings::Enemies {

// Bakes the enemy spawner with ten stored seeds, one per wave in turn, and a generator made
// from the first.
class EnemySpawnerBaker final : public Engine::Ecs::Baker<EnemySpawnerAuthoring> {
public:
    static constexpr int SeedCount = 10;
    static constexpr int SeedLimit = 2147483647;  // excluded

protected:
    void Bake(const EnemySpawnerAuthoring& authoring) const override;
};

}  // namespace Quillbarrow::Authorings::Enemies
