/*
 * Converts a clip's samples in one buffer through SDL's audio converter, logging a failure and
 * returning no bytes.
 */
#include "Engine/Backends/Sdl/SdlAudioConversion.h"

#include <cstring>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

std::vector<Uint8> ConvertClip(const AudioClip& clip, int rate, Uint16 format, int channels) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.SampleRate(), format,
                          static_cast<Uint8>(channels), rate) < 0) {
        Log::Error("Cannot convert sound \"" + clip.Name() + "\": " + SDL_GetError());
        return {};
    }
    const std::size_t inBytes = clip.Samples().size() * sizeof(float);
    cvt.len = static_cast<int>(inBytes);
    // SDL converts in place, so the buffer must hold the largest intermediate stage, len times
    // len_mult, and not just the input.
    std::vector<Uint8> buffer(inBytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), clip.Samples().data(), inBytes);
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Cannot convert sound \"" + clip.Name() + "\": " + SDL_GetError());
        return {};
    }
    // The finished data may be shorter than the work buffer; len_cvt is its real size in bytes.
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}

}  // namespace Quillbarrow::Engine
