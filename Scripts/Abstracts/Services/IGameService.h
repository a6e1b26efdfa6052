#pragma once

#include "Engine/Reactive/ReactiveProperty.h"
#include "Scripts/Concretes/Enums/GameState.h"

namespace Quillbarrow::Abstracts::Services {

// The game state, the spine of the game: read it, set it and subscribe to it.
class IGameService {
public:
    virtual ~IGameService() = default;

    [[nodiscard]] virtual Engine::ReactiveProperty<Enums::GameState>& GameState() = 0;
    // The in-battle coins a level starts with.
    virtual void SetDefaultInGameValue(int value) = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
