/*
 * Puts together the menu, battle and loading scenes by calling the builders of the single features
 * in a fixed order. The menu and the battle both begin with AddCore, which adds the context,
 * levels, game manager, sounds and pools; the loading scene takes just the context and a cover.
 * The services are passed through unchanged, and the builders add their objects to the scene they
 * are given.
 */
#include "Scenes/GameScenes.h"

#include "Scenes/Audio/SoundManagerObject.h"
#include "Scenes/Board/BoardObjects.h"
#include "Scenes/Board/HeroPanelObjects.h"
#include "Scenes/Chain/ChainObjects.h"
#include "Scenes/Enemies/EnemyObjects.h"
#include "Scenes/Hud/HudObjects.h"
#include "Scenes/Levels/LevelObjects.h"
#include "Scenes/Menu/MenuObjects.h"
#include "Scenes/Projectiles/ProjectileObjects.h"
#include "Scenes/SceneContextObject.h"
#include "Scenes/Shop/ShopObjects.h"
#include "Scenes/Templates/ViewTemplates.h"
#include "Scenes/Tutorials/TutorialObjects.h"
#include "Scenes/Ui/SharedPanels.h"
#include "Scripts/Concretes/Managers/GameManager.h"

namespace Quillbarrow::Scenes {

void GameScenes::AddCore(Engine::Scene& scene, const SceneServices& services) {
    AddSceneContext(scene);
    Levels::LevelObjects::Add(scene, services);
    // None suits both scenes: it is neither Menu nor Game, so it starts no scene switch.
    scene.CreateObject("GameManager").AddComponent<Managers::GameManager>(Enums::GameState::None);
    Audio::SoundManagerObject::Add(scene, services);
    // Whichever scene comes first keeps its pools for the whole run.
    scene.CreateObject("PoolManager")
        .AddComponent<Managers::PoolManager>(Templates::ViewTemplates::PoolManagerFields(services));
}

void GameScenes::BuildMenu(Engine::Scene& scene, const SceneServices& services) {
    AddCore(scene, services);
    Board::BoardObjects::AddCardServices(scene, services, nullptr);
    Board::HeroPanelObjects::Add(scene, services);
    Menu::MenuObjects::Add(scene, services);
    Tutorials::TutorialObjects::AddMenu(scene, services);
}

void GameScenes::BuildGame(Engine::Scene& scene, const SceneServices& services) {
    AddCore(scene, services);
    Board::BoardObjects::Add(scene, services);
    Chain::ChainObjects::Add(scene, services);
    Enemies::EnemyObjects::Add(scene, services);
    Shop::ShopObjects::Add(scene, services);
    Projectiles::ProjectileObjects::Add(scene, services);
    // Comes after the objects that may bring a coin icon: the HUD searches the scene for one while
    // it is built and makes its own if none is there.
    Hud::HudObjects::Add(scene, services);
    Tutorials::TutorialObjects::AddGame(scene, services);
}

void GameScenes::BuildLoading(Engine::Scene& scene, const SceneServices& services) {
    AddSceneContext(scene);
    const Ui::UiContent content = Ui::UiContent::Load(services);
    // The kit is a temporary that lives until this call returns, so the cover cannot keep a
    // reference to it.
    Ui::SharedPanels::AddLoadingCover(scene, Ui::UiKit(services), content, true, false);
}

}  // namespace Quillbarrow::Scenes
