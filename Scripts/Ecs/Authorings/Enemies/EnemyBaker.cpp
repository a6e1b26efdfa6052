/*
 * Builds the enemy template's entity from tags, default-valued data, a seeded random generator and
 * an idle animation state. The authoring supplies no values, so what is set here is a default, a
 * constant or derived from the entity and the random draw.
 */
#include "Scripts/Ecs/Authorings/Enemies/EnemyBaker.h"

#include <cstdint>

#include "Engine/Math/Random.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTypeData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyWithoutVisualTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"

namespace Quillbarrow::Authorings::Enemies {

using namespace Components::Enemies;
using Components::Generals::EntityGridData;
using Components::Generals::RandomData;

void EnemyBaker::Bake(const EnemyAuthoring&) const {
    const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
    AddComponent<EnemyTag>(entity);
    AddComponent(entity, EnemyTypeData{});
    AddComponent<EnemyWithoutVisualTag>(entity);
    AddComponent(entity, EnemyAttackData{});
    AddComponent(entity, EnemyAnimationAttackData{});
    AddComponent(entity, EntityGridData{});
    // The draw starts at 0, so the cast to unsigned keeps its value.
    const auto drawn = static_cast<std::uint32_t>(Random().Range(0, SeedDrawLimit));
    // Entity index 12, version 1 and a draw of 500 give 513. The parts are cast before adding, so
    // a sum too large wraps instead of being undefined.
    const std::uint32_t index = static_cast<std::uint32_t>(entity.Index) +
                                static_cast<std::uint32_t>(entity.Version) + drawn;
    AddComponent(entity, RandomData{Engine::Random::CreateFromIndex(index)});
    AddComponent(entity, EnemyAnimationStateData{Enums::EnemyAnimationState::Idle});
}

}  // namespace Quillbarrow::Authorings::Enemies
