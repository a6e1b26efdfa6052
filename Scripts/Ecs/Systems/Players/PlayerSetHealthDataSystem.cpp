/*
 * Raises a health event when the wall's health differs from the last value sent, so listeners are
 * not called on frames without a change.
 */
#include "Scripts/Ecs/Systems/Players/PlayerSetHealthDataSystem.h"

#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Players {

using Components::Generals::HealthData;
using Components::Players::PlayerTag;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerHealthEvent;

void PlayerSetHealthDataSystem::OnCreate() {
    RequireForUpdate<PlayerTag>();
    _wall = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<PlayerTag, HealthData>());
}

void PlayerSetHealthDataSystem::OnUpdate() {
    Engine::Ecs::Entity wall;
    if (!_wall.TryGetSingletonEntity(wall)) {
        return;
    }
    // A different wall starts again from zero. If the old wall was last reported at 40 and the new
    // one also has 40, the comparison below would otherwise find no change and send nothing.
    if (wall != _wallEntity) {
        _wallEntity = wall;
        _currentHealth = 0.0f;
    }
    const float health = Entities().GetComponent<HealthData>(wall).CurrentHealth;
    if (health == _currentHealth) {
        return;
    }
    _currentHealth = health;
    PlayerHealthEvent healthEvent;
    healthEvent.CurrentHealth = health;
    EventBus<PlayerHealthEvent>::Raise(healthEvent);
}

}  // namespace Quillbarrow::Systems::Players
