#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/RuntimeModule.h"

namespace Quillbarrow::Engine {

// Drains SDL's event queue at the input stage, before the modules added after it: a quit
// request (window closed) asks the runtime to stop; every event goes to the listeners, in the
// order they were added (the input system listens here).
class SdlEventPump final : public RuntimeModule {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    int AddListener(Listener listener);
    void RemoveListener(int id);

    void Tick(FrameStage stage) override;

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace Quillbarrow::Engine
