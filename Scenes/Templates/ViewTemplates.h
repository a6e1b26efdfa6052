#pragma once

#include "Scenes/SceneServices.h"
#include "Scripts/Concretes/Managers/PoolManager.h"

namespace Quillbarrow::Scenes::Templates {

// The pooled views of the battle: one template per view kind.
class ViewTemplates {
public:
    [[nodiscard]] static Managers::PoolManager::Authored PoolManagerFields();
    // With the authored looks of the projectiles and their hit effects.
    [[nodiscard]] static Managers::PoolManager::Authored PoolManagerFields(
        const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Templates
