#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Quillbarrow::Authorings::Enemies {

// The enemy spawner: its lines and the enemy template; baked by EnemySpawnerBaker.
class EnemySpawnerAuthoring final : public Engine::Component {
public:
    float SpawnYPosition = 0.0f;
    float EndYPosition = 0.0f;
    Engine::ObjectTemplate Template;
};

}  // namespace Quillbarrow::Authorings::Enemies
