#pragma once

#include "Scripts/Concretes/Managers/PoolManager.h"

namespace Quillbarrow::Scenes::Templates {

// The pooled views of the battle: one template per view kind.
class ViewTemplates {
public:
    [[nodiscard]] static Managers::PoolManager::Authored PoolManagerFields();
};

}  // namespace Quillbarrow::Scenes::Templates
