/*
 * Assembles a projectile entity through the EntityManager and returns its handle; the entity
 * itself stays in the manager that was passed in. The function is inline so that several test
 * files can include it.
 */
#pragma once

#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualInitTag.h"

namespace Quillbarrow::Tests {

// The player's projectile template as the scene bakes it, made by hand for worlds built
// without a scene.
inline Engine::Ecs::Entity MakeProjectileTemplate(Engine::Ecs::EntityManager& e) {
    using namespace Components::Projectiles;
    const Engine::Ecs::Entity prefab = e.CreateEntity();
    e.AddComponent(prefab, Engine::Ecs::LocalTransform{});
    e.AddComponent<ProjectileTag>(prefab);
    e.AddComponent(prefab, ProjectileData{});
    e.AddComponent<ProjectileVisualInitTag>(prefab);
    // The only component here given explicit values; the other data components start from their
    // defaults.
    e.AddComponent(prefab, ProjectileLifeTimeData{0.0f, 5.0f});
    // The buffer is added without elements, so damage entries have to come from the code that uses
    // the template.
    e.AddBuffer<ProjectileDamageDataBuffer>(prefab);
    e.AddComponent(prefab, Components::Generals::EntityGridData{});
    e.AddComponent<Components::Generals::InitStateTag>(prefab);
    // Marked after the components are added, so the prefab is complete from the moment it counts
    // as one.
    e.MarkAsPrefab(prefab);
    return prefab;
}

}  // namespace Quillbarrow::Tests
