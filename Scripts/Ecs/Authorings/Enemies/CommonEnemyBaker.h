/*
 * Declares a baker bound to its authoring type by the template argument; GameBakers has to
 * register it for the registry to hold it.
 */
#pragma once

#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Authorings/Enemies/CommonEnemyAuthoring.h"
#include "Scripts/Ecs/Components/Enemies/CommonEnemyTag.h"

namespace Quillbarrow::Authorings::Enemies {

// Bakes CommonEnemyAuthoring.
class CommonEnemyBaker final : public Engine::Ecs::Baker<CommonEnemyAuthoring> {
protected:
    void Bake(const CommonEnemyAuthoring& authoring) const override;
};

}  // namespace Quillbarrow::Authorings::Enemies
