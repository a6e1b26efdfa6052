#pragma once

#include <memory>

#include "Engine/Audio/IAudioBackend.h"

namespace Quillbarrow::Engine {

// The game's sound output: SDL_mixer where it is linked, else plain SDL audio; when neither can
// open a device, a recorder that plays nothing, with a warning in the log.
[[nodiscard]] std::unique_ptr<IAudioBackend> OpenSdlAudioOutput();

}  // namespace Quillbarrow::Engine
