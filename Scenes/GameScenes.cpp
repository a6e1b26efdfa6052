#include "Scenes/GameScenes.h"

#include "Scenes/Audio/SoundManagerObject.h"
#include "Scenes/SceneContextObject.h"
#include "Scenes/Templates/ViewTemplates.h"
#include "Scripts/Concretes/Managers/GameManager.h"

namespace Quillbarrow::Scenes {

void GameScenes::AddCore(Engine::Scene& scene) {
    AddSceneContext(scene);
    // None suits both scenes: it is neither Menu nor Game, so it starts no scene switch.
    scene.CreateObject("GameManager").AddComponent<Managers::GameManager>(Enums::GameState::None);
    SoundManagerObject::Add(scene);
    // Whichever scene comes first keeps its pools for the whole run.
    scene.CreateObject("PoolManager")
        .AddComponent<Managers::PoolManager>(ViewTemplates::PoolManagerFields());
}

void GameScenes::BuildMenu(Engine::Scene& scene) {
    AddCore(scene);
}

void GameScenes::BuildGame(Engine::Scene& scene) {
    AddCore(scene);
}

void GameScenes::BuildLoading(Engine::Scene& scene) {
    AddSceneContext(scene);
}

}  // namespace Quillbarrow::Scenes
