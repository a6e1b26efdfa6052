#pragma once

#include "Engine/Di/Container.h"
#include "Tests/Scripts/Chain/ChainFakes.h"

namespace Quillbarrow::Tests::Chain {

// The fakes the player controller is injected with.
struct ChainServices {
    FakeInput input;
    FakeSound sound;
    FakeCardService cards{sound};
    FakeGrid grid;
    FakeLevelService level;
};

// Binds the runtime services and the fakes in their interfaces' places.
inline void BindChainServices(Engine::Container& container, ChainServices& services) {
    container.BindRuntimeServices();
    container.BindInstance<Abstracts::Inputs::IInputReader>(services.input);
    container.BindInstance<Abstracts::Services::ISoundService>(services.sound);
    container.BindInstance<Abstracts::Services::ICardService>(services.cards);
    container.BindInstance<Abstracts::Services::IGridService>(services.grid);
    container.BindInstance<Abstracts::Services::ILevelService>(services.level);
}

}  // namespace Quillbarrow::Tests::Chain
