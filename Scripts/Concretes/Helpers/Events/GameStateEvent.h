#pragma once

#include "Scripts/Abstracts/Events/IEvent.h"
#include "Scripts/Concretes/Enums/GameState.h"

namespace Quillbarrow::Helpers::Events {

// Every value the game state takes, mirrored for the battle world.
struct GameStateEvent : Abstracts::Events::IEvent {
    Enums::GameState GameState = Enums::GameState::None;
};

}  // namespace Quillbarrow::Helpers::Events
