#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Projectiles {

// The battle's projectile side: the projectile spawner baked into the world, the managers that
// lend views and hit effects, the wall's look with its flash, and the camera's shake.
class ProjectileObjects {
public:
    static constexpr const char* WallSpritesPath = "Sprites/Wall.json";
    static constexpr float WallY = 0.65f;
    static constexpr float WallHeight = 0.6f;
    static constexpr float FieldWidth = 9.0f;

    static void Add(Engine::Scene& scene, const SceneServices& services);

private:
    static void AddSpawner(Engine::Scene& scene);
    static void AddWall(Engine::Scene& scene, const SceneServices& services);
    static void AddCameraShake(Engine::Scene& scene);
};

}  // namespace Quillbarrow::Scenes::Projectiles
