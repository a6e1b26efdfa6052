#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/RuntimeModule.h"

namespace Quillbarrow::Engine {

// Drains SDL's event queue at the input stage: a quit request (window closed) asks the runtime
// to stop; every event goes to the listeners, in the order they were added (the SDL pointer
// source listens here). Holds SDL's event subsystem open while it lives.
class SdlEventPump final : public RuntimeModule {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    // Throws std::runtime_error when SDL's event queue cannot be started.
    SdlEventPump();
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    int AddListener(Listener listener);
    void RemoveListener(int id);

    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::Input}; }
    void Tick(FrameStage stage) override;

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace Quillbarrow::Engine
