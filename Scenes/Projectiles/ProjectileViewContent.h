#pragma once

#include <string>
#include <vector>

#include "Engine/Render/SpriteLibrary.h"
#include "Scenes/SceneServices.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/Models/ParticleModel.h"
#include "Scripts/Concretes/Models/ProjectileModel.h"

namespace Quillbarrow::Scenes::Projectiles {

// The authored looks of the battle's projectiles and hit effects: which view and effect class
// shows each projectile name, and what each class draws and plays. Every problem is reported with
// the file and the field, and the entry is left out (a name then shows nothing) or the field
// falls back.
class ProjectileViewContent {
public:
    static constexpr const char* Path = "Projectiles/ProjectileViews.json";
    static constexpr const char* SpritesPath = "Sprites/Projectiles.json";

    // The model lists, for the managers.
    [[nodiscard]] static ProjectileViewContent LoadModels(const SceneServices& services);
    // The looks, for the pools; loads the sprites first.
    [[nodiscard]] static ProjectileViewContent LoadTemplates(const SceneServices& services);
    [[nodiscard]] static ProjectileViewContent ReadModels(std::string_view text);
    [[nodiscard]] static ProjectileViewContent ReadTemplates(std::string_view text,
                                                             Engine::SpriteLibrary* sprites);
    // Puts the six templates into the pool manager's fields.
    void FillPools(Managers::PoolManager::Authored& fields) const;

    std::vector<Models::ProjectileModel> ProjectileModels;
    std::vector<Models::ParticleModel> ParticleModels;
    // The six pool templates, drawn as authored.
    Managers::PoolManager::Template Elf;
    Managers::PoolManager::Template Human;
    Managers::PoolManager::Template Wizard;
    Managers::PoolManager::Template ElfFx;
    Managers::PoolManager::Template HumanFx;
    Managers::PoolManager::Template WizardFx;
};

}  // namespace Quillbarrow::Scenes::Projectiles
