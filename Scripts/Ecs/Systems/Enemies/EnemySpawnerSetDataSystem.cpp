/*
 * Hands a wave stored by SetData over to the spawner entity. The update does nothing until a wave
 * waits and a single spawner matches; then it refills the enemy list, reseeds the spawner's
 * generator and replaces the counters that EnemySpawnSystem works from. The seed position is kept
 * in ConstHelper::SeedIndex, outside the system, so it carries on from wave to wave.
 */
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnerTag.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"
#include "Scripts/Ecs/Components/Generals/RandomSeedBuffer.h"

namespace Quillbarrow::Systems::Enemies {

using namespace Components::Enemies;
using Components::Generals::RandomData;
using Components::Generals::RandomSeedBuffer;
using Helpers::ConstHelper;

namespace {

// The seed at SeedIndex; the index then moves on, wrapping after the last stored seed.
std::uint32_t NextSeed(Engine::Ecs::DynamicBuffer<RandomSeedBuffer> seeds) {
    const int length = static_cast<int>(seeds.Length());
    if (length == 0) {
        Engine::Log::Warning("The enemy spawner has no stored seeds; the wave uses seed 0.");
        return 0;
    }
    if (ConstHelper::SeedIndex < 0 || ConstHelper::SeedIndex >= length) {
        ConstHelper::SeedIndex = 0;  // a scene with fewer stored seeds than the last one
    }
    const std::uint32_t seed = seeds[static_cast<std::size_t>(ConstHelper::SeedIndex)].Seed;
    // With 3 seeds the index runs 0, 1, 2 and then 0 again, because 2 + 1 reaches the length.
    ConstHelper::SeedIndex = ConstHelper::SeedIndex + 1 >= length ? 0 : ConstHelper::SeedIndex + 1;
    return seed;
}

}  // namespace

int EnemySpawnerSetDataSystem::SpawnableCount(const Models::Wave& wave) {
    // For a list of 10, a MaxCount of 12 gives 10 and a MaxCount of -1 gives 0.
    return std::clamp(wave.MaxCount, 0, wave.EnemyTypeCount());
}

void EnemySpawnerSetDataSystem::OnCreate() {
    _spawner = GetEntityQuery(Engine::Ecs::QueryDesc()
                                  .WithAll<EnemySpawnerTag, EnemySpawnData, EnemySpawnDataBuffer,
                                           RandomSeedBuffer, RandomData>());
}

void EnemySpawnerSetDataSystem::OnUpdate() {
    if (!_isDataSet) {
        return;
    }
    Engine::Ecs::Entity spawner;
    if (!_spawner.TryGetSingletonEntity(spawner)) {
        return;  // the wave waits for a single spawner
    }
    Engine::Ecs::EntityManager& entities = Entities();
    const Engine::Ecs::DynamicBuffer<EnemySpawnDataBuffer> list =
        entities.GetBuffer<EnemySpawnDataBuffer>(spawner);
    // Entries left from the previous wave would otherwise be spawned ahead of the new ones.
    list.Clear();
    const std::uint32_t seed = NextSeed(entities.GetBuffer<RandomSeedBuffer>(spawner));
    entities.GetComponent<RandomData>(spawner).Random = Engine::Random::CreateFromIndex(seed);
    // A wave without a list leaves the buffer empty, and EnemySpawnSystem then releases nothing.
    if (_wave.EnemyTypeModels) {
        for (const Models::EnemyTypeModel& model : *_wave.EnemyTypeModels) {
            list.Add(EnemySpawnDataBuffer{model.EnemyType, model.ColorName});
        }
    }
    const int maxCount = SpawnableCount(_wave);
    if (maxCount != _wave.MaxCount) {
        Engine::Log::Warning("Wave MaxCount " + std::to_string(_wave.MaxCount) +
                             " is outside its list of " + std::to_string(_wave.EnemyTypeCount()) +
                             " enemies; it spawns " + std::to_string(maxCount) + ".");
    }
    // Replaces the whole component, so the count and timer restart at zero even if an earlier wave
    // was still running; the rest of that wave is dropped.
    entities.GetComponent<EnemySpawnData>(spawner) = EnemySpawnData{
        0, maxCount, 0.0f, _wave.MaxTimeWithTarget, MaxTimeWithoutTarget, _wave.TargetEnemyCount};
    // Left set, the flag would restart the wave on each update. _wave itself keeps its contents.
    _isDataSet = false;
}

}  // namespace Quillbarrow::Systems::Enemies
