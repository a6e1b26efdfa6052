#pragma once

#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Counts the wind-up of every pending hit, paused or not, and appends each hit that lands to the
// wall's damage buffer in one pass. Skipped while no wall exists; pending wind-ups then wait.
class EnemyAnimationAttackSystem final : public Engine::Ecs::SystemBase {
public:
    static constexpr std::size_t InitialListCapacity = 10;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _windUps;
    Engine::Ecs::EntityQuery _wall;
    // The hits of one update; its room survives between updates.
    std::vector<float> _takeDamageList;
};

}  // namespace Quillbarrow::Systems::Enemies::States
