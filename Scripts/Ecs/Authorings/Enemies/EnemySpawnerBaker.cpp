/*
 * Builds the spawner's entity from its authoring. The two line heights are copied over, the enemy
 * template is replaced by an entity, and the spawn data starts at its defaults with an empty
 * buffer. The random seeds are drawn here, at bake time, and stored with the entity.
 */
#include "Scripts/Ecs/Authorings/Enemies/EnemySpawnerBaker.h"

#include <cstdint>

#include "Engine/Math/Random.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnEntityData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnPositionData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnerTag.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"
#include "Scripts/Ecs/Components/Generals/RandomSeedBuffer.h"

namespace Quillbarrow::Authorings::Enemies {

using namespace Components::Enemies;
using Components::Generals::RandomData;
using Components::Generals::RandomSeedBuffer;

void EnemySpawnerBaker::Bake(const EnemySpawnerAuthoring& authoring) const {
    const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
    AddComponent<EnemySpawnerTag>(entity);
    AddComponent(entity, EnemySpawnData{});
    AddBuffer<EnemySpawnDataBuffer>(entity);
    // Asks for the template's entity, so the spawner holds an entity reference and not the object
    // template.
    const Engine::Ecs::Entity enemy =
        GetEntity(authoring.Template, Engine::Ecs::TransformUsage::Dynamic);
    AddComponent(entity, EnemySpawnEntityData{enemy});
    AddComponent(entity, EnemySpawnPositionData{authoring.SpawnYPosition, authoring.EndYPosition});
    Engine::Ecs::DynamicBuffer<RandomSeedBuffer> seeds = AddBuffer<RandomSeedBuffer>(entity);
    for (int i = 0; i < SeedCount; ++i) {
        // Draws start at 0 and stay within a 32-bit int, so the cast keeps their value.
        seeds.Add(RandomSeedBuffer{static_cast<std::uint32_t>(Random().Range(0, SeedLimit))});
    }
    // Reads the first seed, so the loop must have run and SeedCount must be at least 1.
    AddComponent(entity, RandomData{Engine::Random::CreateFromIndex(seeds[0].Seed)});
}

}  // namespace Quillbarrow::Authorings::Enemies
