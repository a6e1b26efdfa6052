#pragma once

#include "Scripts/Concretes/Managers/PoolManager.h"

namespace Quillbarrow::Scenes::Enemies {

// The pooled enemy view: body sprite with its animator, and the health bar above it.
class EnemyViewTemplate {
public:
    [[nodiscard]] static Managers::PoolManager::Template Make();
};

}  // namespace Quillbarrow::Scenes::Enemies
