#pragma once

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/QueryDesc.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnableDamageTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectilePlayerTag.h"

namespace Quillbarrow::Systems::Projectiles {

// The player's projectiles of one attack kind (its components) whose damage is on, paused ones
// left out, with what every damage system reads: place, data, cell and hit-effect requests.
template <class... Kind>
[[nodiscard]] Engine::Ecs::QueryDesc PlayerProjectileDamageQuery() {
    using namespace Components::Projectiles;
    Engine::Ecs::QueryDesc query;
    query.WithAll<ProjectilePlayerTag, Engine::Ecs::LocalTransform, ProjectileData,
                  Components::Generals::EntityGridData, Kind..., ProjectileEnableDamageTag,
                  ProjectileDamageDataBuffer>();
    query.WithAbsentOrDisabled<Components::Generals::PauseStateTag>();
    return query;
}

}  // namespace Quillbarrow::Systems::Projectiles
