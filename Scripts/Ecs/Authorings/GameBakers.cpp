/*
 * Gathers the bakers of the entity world in one registry and hands it to the caller. Bakers are
 * registered by type, with no instance or argument passed in. A new baker needs its header
 * included and a line in CreateRegistry, or the registry returned will not know it.
 */
#include "Scripts/Ecs/Authorings/GameBakers.h"

#include "Scripts/Ecs/Authorings/Editors/NodeEditorAuthoring.h"
#include "Scripts/Ecs/Authorings/Enemies/CommonEnemyBaker.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemyBaker.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemySpawnerBaker.h"
#include "Scripts/Ecs/Authorings/Generals/DestroyAllAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/HealthAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/MoveAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/StateListenerAuthoring.h"
#include "Scripts/Ecs/Authorings/Grids/GridSpawnerAuthoring.h"
#include "Scripts/Ecs/Authorings/Grids/NodeAuthoring.h"
#include "Scripts/Ecs/Authorings/Players/WallAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/PlayerProjectileAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileSpawnerAuthoring.h"

namespace Quillbarrow::Authorings {

// Each call builds a new registry, so two callers do not share one. Ownership is shared through
// the returned pointer, and the registry lives as long as some holder keeps it.
std::shared_ptr<Engine::Ecs::BakerRegistry> GameBakers::CreateRegistry() {
    auto registry = std::make_shared<Engine::Ecs::BakerRegistry>();
    registry->Register<Generals::DestroyAllAuthoring::DestroyAllBaker>();
    registry->Register<Generals::HealthAuthoring::HealthBaker>();
    registry->Register<Generals::MoveAuthoring::MoveAuthoringBaker>();
    registry->Register<Generals::StateListenerAuthoring::StateAuthoringBaker>();
    registry->Register<Grids::GridSpawnerAuthoring::GridSpawnerBaker>();
    registry->Register<Grids::NodeAuthoring::NodeBaker>();
    registry->Register<Players::WallAuthoring::WallAuthoringBaker>();
    registry->Register<Projectiles::PlayerProjectileAuthoring::PlayerProjectileBaker>();
    registry->Register<Projectiles::ProjectileAuthoring::ProjectileBaker>();
    registry->Register<Projectiles::ProjectileSpawnerAuthoring::ProjectileSpawnerBaker>();
    // CommonEnemyBaker and EnemyBaker serve different authoring types: the first adds just a tag,
    // the second the enemy's data, so neither stands in for the other.
    registry->Register<Enemies::CommonEnemyBaker>();
    registry->Register<Enemies::EnemyBaker>();
    registry->Register<Enemies::EnemySpawnerBaker>();
    // Registered without any condition, so the editor look of cells is part of every registry made
    // here.
    registry->Register<Editors::NodeEditorAuthoring::DrawEditorNodeBaker>();
    return registry;
}

}  // namespace Quillbarrow::Authorings
