#pragma once

#include <memory>

#include "Engine/Audio/IAudioBackend.h"

namespace Quillbarrow::Engine {

// The game's sound output: SDL_mixer where it is linked. Without it (the cross build), or when
// no device opens, a recorder that plays nothing, with a warning in the log.
[[nodiscard]] std::unique_ptr<IAudioBackend> OpenSdlAudioOutput();

}  // namespace Quillbarrow::Engine
