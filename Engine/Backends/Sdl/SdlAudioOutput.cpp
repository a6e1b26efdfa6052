/*
 * Tries the SDL_mixer backend when the build has it and otherwise returns a recording backend, so
 * the caller gets a backend object either way.
 */
#include "Engine/Backends/Sdl/SdlAudioOutput.h"

#include <stdexcept>
#include <string>

#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlAudioMixerBackend.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

std::unique_ptr<IAudioBackend> OpenSdlAudioOutput() {
#if defined(QB_HAS_MIXER)
    // Only runtime errors, which the backend throws when it cannot open, lead to the silent
    // fallback; other exceptions pass through.
    try {
        return std::make_unique<SdlAudioMixerBackend>();
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string(error.what()) + "; the game runs without sound.");
    }
#else
    Log::Warning("This build has no SDL_mixer; the game runs without sound.");
#endif
    return std::make_unique<RecordingAudioBackend>();
}

}  // namespace Quillbarrow::Engine
