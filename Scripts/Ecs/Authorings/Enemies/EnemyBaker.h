#pragma once

#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemyAuthoring.h"

namespace Quillbarrow::Authorings::Enemies {

// Bakes the enemy template. Its generator is seeded from the entity's index and version plus a
// random draw, so every instance of the template rolls the same attack damages.
class EnemyBaker final : public Engine::Ecs::Baker<EnemyAuthoring> {
public:
    static constexpr int SeedDrawLimit = 20000;

protected:
    void Bake(const EnemyAuthoring& authoring) const override;
};

}  // namespace Quillbarrow::Authorings::Enemies
