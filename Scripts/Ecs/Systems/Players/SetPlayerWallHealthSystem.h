#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Players {

// Applies the scene side's wall requests at its next update while a wall exists: a reset to a full
// health, and a heal up to the maximum. The two are kept apart; with both waiting, the reset comes
// first. Either clears the wall's pending damage. Values that are not finite are refused.
class SetPlayerWallHealthSystem final : public Engine::Ecs::SystemBase {
public:
    void SetHealthData(float health);
    void AddHealthData(float health);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _setHealth = 0.0f;
    float _addHealth = 0.0f;
    bool _isHealthValueSet = false;
    bool _isHealthValueAdd = false;
    Engine::Ecs::EntityQuery _wall;
};

}  // namespace Quillbarrow::Systems::Players
