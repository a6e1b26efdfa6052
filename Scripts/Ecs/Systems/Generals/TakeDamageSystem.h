#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Generals {

// Applies every pending hit to health, in buffer order, and marks for destruction whatever falls
// to zero or below. Runs while paused too.
class TakeDamageSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _damaged;
};

}  // namespace Quillbarrow::Systems::Generals
