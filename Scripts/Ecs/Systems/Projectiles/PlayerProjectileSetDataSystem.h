#pragma once

#include <deque>
#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"
#include "Scripts/Ecs/Systems/Grids/EnemyGridData.h"

namespace Quillbarrow::Systems::Grids {
class GridCacheSystem;
}

namespace Quillbarrow::Systems::Projectiles {

// Queues the cards' attack events while enemies exist and turns the oldest into one spawn
// request per frame, aimed at the enemy nearest to its spawn point.
class PlayerProjectileSetDataSystem final : public Engine::Ecs::SystemBase {
public:
    // Aim point when no enemy is cached.
    static constexpr Engine::Float3 DefaultTarget{0.0f, 100.0f, 0.0f};

    // Enqueues a copy. An event with a damage, speed or position that is not a finite number is
    // dropped with a warning: such damage would leave its victim's health not a number, and so
    // never at or below zero.
    void HandleOnPlayerTriggerBinding(Helpers::Events::PlayerTriggerAttackEvent attackEvent);
    [[nodiscard]] std::size_t QueuedCount() const { return _commands.size(); }

protected:
    void OnCreate() override;
    void OnStartRunning() override;
    void OnUpdate() override;
    void OnStopRunning() override;

private:
    [[nodiscard]] Engine::Float3 NearestEnemyTo(Engine::Float3 spawnPosition);

    std::deque<Helpers::Events::PlayerTriggerAttackEvent> _commands;
    Helpers::Events::EventBinding<Helpers::Events::PlayerTriggerAttackEvent> _playerTriggerBinding;
    Grids::GridCacheSystem* _gridSystemHandle = nullptr;
    Engine::Ecs::EntityQuery _spawner;
    std::vector<Grids::EnemyGridData> _models;
};

}  // namespace Quillbarrow::Systems::Projectiles
