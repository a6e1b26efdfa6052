/*
 * Feeds one fuzzed text to the loaders of the level, chapter, grid, player, projectile and soldier
 * data and to the field and model readers beside them. No call uses the result of another and the
 * results are thrown away: what counts is that no reader crashes on the text. The resources and
 * the sprite library are shared by all inputs, while the text lives for one.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Core/Resources.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Fuzz/FuzzInput.h"
#include "Scenes/Projectiles/ProjectileViewContent.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/ColorManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/GridDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/ProjectileDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

using namespace Quillbarrow;

// The same text given to every reader of the game's authored data; the assets that name other
// assets (a chapter's levels, a soldier's sprites) reach them in the real content folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Must stay first: its log capture lasts until this function returns, and text below refers to
    // the string it owns.
    const Fuzz::FuzzInput input(data, size);
    const std::string& text = input.Text();
    // Static, so the content root is worked out once per process; whatever the object holds after
    // one input is still there for the next.
    static Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    static Engine::SpriteLibrary sprites;
    (void)ScriptableObjects::LevelDataContainerSO::LoadResource(text, "Level.json");
    (void)ScriptableObjects::ChapterDataContainerSO::LoadResource(text, "Chapter.json", resources);
    (void)ScriptableObjects::GridDataContainerSO::LoadResource(text, "Grid.json");
    (void)ScriptableObjects::PlayerDataContainerSO::LoadResource(text, "Player.json");
    (void)ScriptableObjects::ProjectileDataContainerSO::LoadResource(text, "Projectile.json",
                                                                     resources);
    (void)ScriptableObjects::SoldierDataContainerSO::LoadResource(text, "Soldier.json", resources);
    (void)Managers::ColorManager::ReadColorModels(text, "Colors.json");
    (void)Managers::LevelManager::ReadFields(text, "LevelManager.json");
    (void)Controllers::PlayerController::ReadFields(text, "PlayerController.json");
    (void)Scenes::Projectiles::ProjectileViewContent::ReadModels(text);
    (void)Scenes::Projectiles::ProjectileViewContent::ReadTemplates(text, &sprites);
    // Zero is what libFuzzer expects for an input that was handled, including one the readers
    // turned down.
    return 0;
}
