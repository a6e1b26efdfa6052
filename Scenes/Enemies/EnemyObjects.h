#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Enemies {

// The battle's enemy side: the baked battle world (wall, grid, enemy spawner and its enemy
// template) and the enemy manager with every enemy kind's data.
class EnemyObjects {
public:
    static constexpr const char* SpritesPath = "Sprites/Enemies.json";
    static constexpr const char* EnemyAssetFolder = "EnemyDataContainers/";

    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Enemies
