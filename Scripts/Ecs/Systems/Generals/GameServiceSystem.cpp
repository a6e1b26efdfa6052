/*
 * Carries the game state from the event bus into the entities' play and pause tags. The event
 * handler and the update share only the stored state, so events can arrive at any time while
 * entities change only during the update. The binding is registered while the system runs and
 * taken off the bus when it stops.
 */
#include "Scripts/Ecs/Systems/Generals/GameServiceSystem.h"

#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"

namespace Quillbarrow::Systems::Generals {

using Components::Generals::DestroyStateAllData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Engine::Ecs::Entity;
using Engine::Ecs::QueryDesc;
using Enums::GameState;
using Helpers::Events::EventBus;
using Helpers::Events::GameStateEvent;

// The last event before an update wins: Pause followed by Start leaves only Start to be applied.
void GameServiceSystem::HandleOnGameStateEvent(GameStateEvent stateEvent) {
    _gameState = stateEvent.GameState;
}

void GameServiceSystem::OnCreate() {
    _pausedQuery = GetEntityQuery(QueryDesc().WithAll<PauseStateTag>());
    _playingQuery = GetEntityQuery(QueryDesc().WithAll<PlayStateTag>());
    _destroyAllQuery = GetEntityQuery(QueryDesc().WithAll<DestroyStateAllData>());
}

void GameServiceSystem::OnStartRunning() {
    _gameStateBinding.Add<&GameServiceSystem::HandleOnGameStateEvent>(*this);
    EventBus<GameStateEvent>::Register(_gameStateBinding);
}

void GameServiceSystem::OnStopRunning() {
    _gameStateBinding.Remove<&GameServiceSystem::HandleOnGameStateEvent>(*this);
    EventBus<GameStateEvent>::Deregister(_gameStateBinding);
}

void GameServiceSystem::OnUpdate() {
    // Reapplying the state on every update is what catches entities created since the event. A new
    // one comes from InitForAllSystem with both tags enabled, so it matches the paused query here
    // and is left with play alone.
    if (_gameState == GameState::Start) {
        _pausedQuery.ForEach<>([&](Entity entity) {
            CommandBuffer().SetComponentEnabled<PlayStateTag>(entity, true);
            CommandBuffer().SetComponentEnabled<PauseStateTag>(entity, false);
        });
    } else if (IsDestroyAllState(_gameState)) {
        SwitchPlayingToPaused();
        // The flag is written straight into the component, while the tags go through the command
        // buffer.
        _destroyAllQuery.ForEach<DestroyStateAllData>(
            [](Entity, DestroyStateAllData& destroyAll) { destroyAll.Value = true; });
    } else if (_gameState == GameState::Pause) {
        SwitchPlayingToPaused();
    }
}

void GameServiceSystem::SwitchPlayingToPaused() {
    _playingQuery.ForEach<>([&](Entity entity) {
        CommandBuffer().SetComponentEnabled<PlayStateTag>(entity, false);
        CommandBuffer().SetComponentEnabled<PauseStateTag>(entity, true);
    });
}

// Each state in the mask owns one bit, so membership is a single shift and test. The bound on the
// value comes first because shifting by the width of the type or more is undefined.
bool GameServiceSystem::IsDestroyAllState(GameState state) {
    constexpr unsigned mask = (1u << static_cast<unsigned>(GameState::Menu)) |
                              (1u << static_cast<unsigned>(GameState::Stop)) |
                              (1u << static_cast<unsigned>(GameState::Win)) |
                              (1u << static_cast<unsigned>(GameState::Lose));
    const auto value = static_cast<unsigned>(state);
    return value <= 7u && ((mask >> value) & 1u) != 0;
}

}  // namespace Quillbarrow::Systems::Generals
