/*
 * Keeps at most one waiting reset and one waiting heal, and writes them into the wall's HealthData
 * from OnUpdate. The setters only store a number and raise a flag, so they may be called before
 * any wall exists. A second call of the same kind before the next effective update replaces the
 * first. Both flags drop together once a single wall has been served.
 */
#include "Scripts/Ecs/Systems/Players/SetPlayerWallHealthSystem.h"

#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Players {

using Components::Generals::HealthData;
using Components::Generals::TakeDamageBuffer;
using Components::Players::PlayerTag;

namespace {
bool Refuses(float health, const char* request) {
    // NaN and both infinities are refused; zero and negative numbers pass.
    if (std::isfinite(health)) {
        return false;
    }
    Engine::Log::Warning(std::string("Wall ") + request + " of " + std::to_string(health) +
                         " refused: not a finite number.");
    return true;
}
}  // namespace

void SetPlayerWallHealthSystem::SetHealthData(float health) {
    if (Refuses(health, "health reset")) {
        return;
    }
    _setHealth = health;
    _isHealthValueSet = true;
}

void SetPlayerWallHealthSystem::AddHealthData(float health) {
    if (Refuses(health, "heal")) {
        return;
    }
    // Replaces a heal still waiting rather than adding to it: 10 and then 5 heals 5.
    _addHealth = health;
    _isHealthValueAdd = true;
}

void SetPlayerWallHealthSystem::OnCreate() {
    RequireForUpdate<PlayerTag>();
    _wall =
        GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<PlayerTag, HealthData, TakeDamageBuffer>());
}

void SetPlayerWallHealthSystem::OnUpdate() {
    if (!_isHealthValueSet && !_isHealthValueAdd) {
        return;
    }
    Engine::Ecs::Entity wall;
    if (!_wall.TryGetSingletonEntity(wall)) {
        return;  // the request waits for a single wall
    }
    HealthData& health = Entities().GetComponent<HealthData>(wall);
    if (_isHealthValueSet) {
        health.MaxHealth = _setHealth;
        health.CurrentHealth = _setHealth;
    }
    // Comes after the reset, which leaves the wall full, so a heal waiting beside it changes
    // nothing.
    if (_isHealthValueAdd && health.CurrentHealth < health.MaxHealth) {
        const float sum = health.CurrentHealth + _addHealth;
        // At 90 of 100, a heal of 25 makes 115 and is held to 100.
        health.CurrentHealth = sum < health.MaxHealth ? sum : health.MaxHealth;
    }
    // Reached even when a full wall skipped the heal, so that request clears the damage too.
    Entities().GetBuffer<TakeDamageBuffer>(wall).Clear();
    _isHealthValueSet = false;
    _isHealthValueAdd = false;
}

}  // namespace Quillbarrow::Systems::Players
