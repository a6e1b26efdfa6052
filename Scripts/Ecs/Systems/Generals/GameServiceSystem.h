#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Concretes/Enums/GameState.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"

namespace Quillbarrow::Systems::Generals {

// The battle world's side of the game state. An event only stores the state; every update
// applies the stored state again: Start plays, Pause pauses, and Menu, Stop, Win and Lose pause
// and flag every destroy-all carrier. None, Game and CheckWin change nothing.
class GameServiceSystem final : public Engine::Ecs::SystemBase {
public:
    void HandleOnGameStateEvent(Helpers::Events::GameStateEvent stateEvent);
    [[nodiscard]] Enums::GameState StoredGameState() const { return _gameState; }

protected:
    void OnCreate() override;
    void OnStartRunning() override;
    void OnUpdate() override;
    void OnStopRunning() override;

private:
    [[nodiscard]] static bool IsDestroyAllState(Enums::GameState state);
    void SwitchPlayingToPaused();

    Enums::GameState _gameState = Enums::GameState::None;
    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _gameStateBinding;
    Engine::Ecs::EntityQuery _pausedQuery;
    Engine::Ecs::EntityQuery _playingQuery;
    Engine::Ecs::EntityQuery _destroyAllQuery;
};

}  // namespace Quillbarrow::Systems::Generals
