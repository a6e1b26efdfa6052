/*
 * Sets up the enemy side of the battle scene in three steps: the sprite file, the battle world and
 * the enemy manager. The battle world is a parent object with a sub-scene component, whose
 * children carry the authoring components of the wall, the grid and the spawner; nodes and enemies
 * are given as templates, functions that add components to an object. The manager gets the data
 * assets of the enemy kinds separately, so one enemy template serves every kind.
 */
#include "Scenes/Enemies/EnemyObjects.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Ecs/Baking/SubScene.h"
#include "Scenes/SceneSprites.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"
#include "Scripts/Ecs/Authorings/Enemies/CommonEnemyAuthoring.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemyAuthoring.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemySpawnerAuthoring.h"
#include "Scripts/Ecs/Authorings/GameBakers.h"
#include "Scripts/Ecs/Authorings/Generals/DestroyAllAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/HealthAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/MoveAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/StateListenerAuthoring.h"
#include "Scripts/Ecs/Authorings/Grids/GridSpawnerAuthoring.h"
#include "Scripts/Ecs/Authorings/Grids/NodeAuthoring.h"
#include "Scripts/Ecs/Authorings/Players/WallAuthoring.h"

namespace Quillbarrow::Scenes::Enemies {

namespace {

using namespace Authorings;

// The field, matched to the camera and the board: enemies appear on y = 7 and walk down to the
// wall's top edge; the grid's cells are the board's. The wall's look is the projectiles' side.
constexpr float SpawnY = 7.0f;
// The wall's centre is at 0.65, so a top edge at 1.25 means half a height of 0.6; move EndY and
// WallY together.
constexpr float EndY = 1.25f;
constexpr float WallY = 0.65f;
constexpr int BoardSize = 7;
// Seven columns from x -3.3 at a pitch of 1.1 end at -3.3 + 6 * 1.1 = 3.3, so the grid is centred
// on x = 0. Changing the size or the pitch calls for a new FirstCell.
constexpr float CellPitch = 1.1f;
constexpr Engine::Float3 FirstCell{-3.3f, -6.9f, 0.0f};

const char* const EnemyKinds[] = {"Orc", "Orc2", "Ice", "Devil", "Monster", "Skeleton"};

void EnsureSprites(const SceneServices& services) {
    EnsureSpriteFile(services, EnemyObjects::SpritesPath, "Enemies/Orc/Idle0");
}

void AddBattleWorld(Engine::Scene& scene) {
    Engine::GameObject& world = scene.CreateObject("BattleWorld");
    world.AddComponent<Engine::Ecs::SubScene>(GameBakers::CreateRegistry());

    Engine::GameObject& wall = world.CreateChild("Wall");
    wall.GetTransform().SetPosition({0.0f, WallY, 0.0f});
    wall.AddComponent<Players::WallAuthoring>();
    wall.AddComponent<Generals::HealthAuthoring>();

    auto& grid = world.CreateChild("GridSpawner").AddComponent<Grids::GridSpawnerAuthoring>();
    grid.Width = BoardSize;
    grid.Height = BoardSize;
    grid.CellSize = CellPitch;
    grid.StartPosition = FirstCell;
    grid.Template = Engine::ObjectTemplate(
        "Node", [](Engine::GameObject& node) { node.AddComponent<Grids::NodeAuthoring>(); });

    Engine::GameObject& spawnerObject = world.CreateChild("EnemySpawner");
    spawnerObject.AddComponent<Generals::StateListenerAuthoring>();
    auto& spawner = spawnerObject.AddComponent<Authorings::Enemies::EnemySpawnerAuthoring>();
    spawner.SpawnYPosition = SpawnY;
    spawner.EndYPosition = EndY;
    // The function captures nothing, so it can run long after this one has returned.
    spawner.Template = Engine::ObjectTemplate("Enemy", [](Engine::GameObject& enemy) {
        enemy.AddComponent<Authorings::Enemies::EnemyAuthoring>();
        enemy.AddComponent<Authorings::Enemies::CommonEnemyAuthoring>();
        enemy.AddComponent<Generals::MoveAuthoring>();
        enemy.AddComponent<Generals::HealthAuthoring>();
        enemy.AddComponent<Generals::StateListenerAuthoring>();
        enemy.AddComponent<Generals::DestroyAllAuthoring>();
    });
}

void AddEnemyManager(Engine::Scene& scene, const SceneServices& services) {
    Managers::EnemyManager::Authored authored;
    for (const char* kind : EnemyKinds) {
        // A kind whose asset does not load is left out and the others still go in, in the order of
        // EnemyKinds. The manager's list can thus be shorter than the array, and a position in it
        // is no fixed kind number.
        if (auto asset = services.resources.Load<ScriptableObjects::EnemyDataContainerSO>(
                std::string(EnemyObjects::EnemyAssetFolder) + kind)) {
            authored.enemies.push_back(std::move(asset));
        }
    }
    // Points into the render module, which has to outlive the manager's use of it; null when there
    // is no render module.
    authored.sprites = services.render ? &services.render->Sprites() : nullptr;
    scene.CreateObject("EnemyManager").AddComponent<Managers::EnemyManager>(std::move(authored));
}

}  // namespace

void EnemyObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    EnsureSprites(services);
    AddBattleWorld(scene);
    AddEnemyManager(scene, services);
}

}  // namespace Quillbarrow::Scenes::Enemies
