/*
 * Adds the battle's projectile managers, the baked spawner, the wall's view and the camera shake
 * to a scene. ProjectileObjects::Add reads the model lists once and moves them into the two
 * managers, then calls the private helpers, which share no state. The camera helper searches the
 * scene, so a layout that brings its own camera has to be added earlier.
 */
#include "Scenes/Projectiles/ProjectileObjects.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Ecs/Baking/SubScene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scenes/Projectiles/ProjectileViewContent.h"
#include "Scenes/SceneSprites.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Controllers/CameraShakeController.h"
#include "Scripts/Concretes/Controllers/WallAnimationController.h"
#include "Scripts/Concretes/Managers/ParticleManager.h"
#include "Scripts/Concretes/Managers/ProjectileManager.h"
#include "Scripts/Ecs/Authorings/GameBakers.h"
#include "Scripts/Ecs/Authorings/Generals/StateListenerAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/PlayerProjectileAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileSpawnerAuthoring.h"

namespace Quillbarrow::Scenes::Projectiles {

void ProjectileObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    ProjectileViewContent content = ProjectileViewContent::LoadModels(services);
    // The lists are moved out, so content is spent after these two statements; its templates were
    // never filled, as LoadModels reads only the lists.
    scene.CreateObject("ProjectileManager")
        .AddComponent<Managers::ProjectileManager>(std::move(content.ProjectileModels));
    scene.CreateObject("ParticleManager")
        .AddComponent<Managers::ParticleManager>(std::move(content.ParticleModels));
    AddSpawner(scene);
    AddWall(scene, services);
    AddCameraShake(scene);
}

// The spawner is a child of the object with the SubScene, which places its authoring components
// under the root that carries the bakers.
void ProjectileObjects::AddSpawner(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateObject("ProjectileBattle");
    root.AddComponent<Engine::Ecs::SubScene>(Authorings::GameBakers::CreateRegistry());
    Engine::GameObject& spawner = root.CreateChild("ProjectileSpawner");
    spawner.AddComponent<Authorings::Generals::StateListenerAuthoring>();
    // The template is a recipe: the callback puts these three components on the projectile object
    // it is given, and no projectile is added to the scene here.
    spawner.AddComponent<Authorings::Projectiles::ProjectileSpawnerAuthoring>().Template =
        Engine::ObjectTemplate("Projectile", [](Engine::GameObject& projectile) {
            projectile.AddComponent<Authorings::Projectiles::ProjectileAuthoring>();
            projectile.AddComponent<Authorings::Projectiles::PlayerProjectileAuthoring>();
            projectile.AddComponent<Authorings::Generals::StateListenerAuthoring>();
        });
}

// The wall's entity and health belong to the battle world; this is how it looks and flashes.
void ProjectileObjects::AddWall(Engine::Scene& scene, const SceneServices& services) {
    // Stays a default sprite when no library is returned; the wall object, its size and its
    // controller are still made.
    Engine::Sprite sprite;
    if (Engine::SpriteLibrary* sprites = EnsureSpriteFile(services, WallSpritesPath, "Wall/Wall")) {
        sprite = sprites->Get("Wall/Wall");
    }
    Engine::GameObject& wall = scene.CreateObject("WallView");
    wall.GetTransform().SetPosition({0.0f, WallY, 0.0f});
    auto& renderer = wall.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize({FieldWidth, WallHeight});
    renderer.SetSortingLayer(SortingLayers::Wall);
    // The controller works on this renderer, so it is handed the pointer, and both sit on the same
    // object.
    wall.AddComponent<Controllers::WallAnimationController>(&renderer);
}

// The camera is the battle layout's; without one yet, the battle gets it here.
void ProjectileObjects::AddCameraShake(Engine::Scene& scene) {
    // An existing camera keeps its position and size and only gains the shake; the values below
    // apply to a newly made one.
    Engine::Camera* camera = scene.FindFirst<Engine::Camera>();
    if (!camera) {
        Engine::GameObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &object.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(8.0f);
    }
    camera->Owner().AddComponent<Controllers::CameraShakeController>();
}

}  // namespace Quillbarrow::Scenes::Projectiles
