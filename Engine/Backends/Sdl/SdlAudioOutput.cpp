#include "Engine/Backends/Sdl/SdlAudioOutput.h"

#include <stdexcept>
#include <string>

#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlAudioDevice.h"
#include "Engine/Backends/Sdl/SdlAudioMixerBackend.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

std::unique_ptr<IAudioBackend> OpenSdlAudioOutput() {
    try {
#if defined(QB_HAS_MIXER)
        return std::make_unique<SdlAudioMixerBackend>();
#else
        return std::make_unique<SdlAudioDevice>();
#endif
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string(error.what()) + "; the game runs without sound.");
        return std::make_unique<RecordingAudioBackend>();
    }
}

}  // namespace Quillbarrow::Engine
