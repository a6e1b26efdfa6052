#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Players {

// Applies the scene side's wall reset and heal requests at its next update. The calls only store
// the request; a set and a heal waiting for the same update are kept apart.
class SetPlayerWallHealthSystem final : public Engine::Ecs::SystemBase {
public:
    void SetHealthData(float health) {
        _setHealth = health;
        _isHealthValueSet = true;
    }
    void AddHealthData(float health) {
        _addHealth = health;
        _isHealthValueAdd = true;
    }

protected:
    void OnCreate() override { RequireForUpdate<Components::Players::PlayerTag>(); }

private:
    float _setHealth = 0.0f;
    float _addHealth = 0.0f;
    bool _isHealthValueSet = false;
    bool _isHealthValueAdd = false;
};

}  // namespace Quillbarrow::Systems::Players
