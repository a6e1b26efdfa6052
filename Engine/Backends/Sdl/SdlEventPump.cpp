/*
 * Takes events from SDL until its queue is empty and calls the registered listeners with each one,
 * a quit request included.
 */
#include "Engine/Backends/Sdl/SdlEventPump.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

SdlEventPump::SdlEventPump() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL's event queue: ") + SDL_GetError());
    }
}

SdlEventPump::~SdlEventPump() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int SdlEventPump::AddListener(Listener listener) {
    const int id = _nextId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void SdlEventPump::RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void SdlEventPump::Tick(FrameStage) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            Runtime::Current().RequestQuit();
        }
        // Iterates over a copy so that a listener may add or remove listeners while it runs. A
        // change takes effect from the next event: one removed midway is still called for this
        // one.
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) {
            listener(event);
        }
    }
}

}  // namespace Quillbarrow::Engine
