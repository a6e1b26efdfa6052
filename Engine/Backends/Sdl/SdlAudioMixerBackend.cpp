/*
 * Plays clips through SDL_mixer by way of function pointers taken from the library at run time.
 * Play finds or makes the clip's chunk, finds or assigns the voice's channel, then restarts that
 * channel. Chunks stay cached until the backend is destroyed, whereas channels return to a free
 * list on Release and are handed out again. The constructor must have read the device's format
 * before any clip is converted.
 */
#include "Engine/Backends/Sdl/SdlAudioMixerBackend.h"

#if defined(QB_HAS_MIXER)

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Backends/Sdl/SdlAudioConversion.h"
#include "Engine/Backends/Sdl/SdlLoadedLibrary.h"

namespace Quillbarrow::Engine {

// SDL_mixer, and the many codec libraries it brings, are mapped when the first mixer opens
// rather than at start: a run that never plays through SDL (headless) never loads them.
struct SdlAudioMixerBackend::Mixer {
    static constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

    // The types come from the SDL_mixer header through decltype, which does not make the program
    // link to the library.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;

    // Throws std::runtime_error naming what is missing.
    static const Mixer& Load() { return SdlLoadedLibrary::Once<Mixer>(LibraryName, &BindAll); }

private:
    // A function added to the struct needs a line here as well, or its pointer stays null.
    static void BindAll(const SdlLoadedLibrary& library, Mixer& mixer) {
        library.Bind(mixer.OpenAudio, "Mix_OpenAudio");
        library.Bind(mixer.CloseAudio, "Mix_CloseAudio");
        library.Bind(mixer.QuerySpec, "Mix_QuerySpec");
        library.Bind(mixer.AllocateChannels, "Mix_AllocateChannels");
        library.Bind(mixer.QuickLoadRaw, "Mix_QuickLoad_RAW");
        library.Bind(mixer.FreeChunk, "Mix_FreeChunk");
        library.Bind(mixer.HaltChannel, "Mix_HaltChannel");
        library.Bind(mixer.Volume, "Mix_Volume");
        library.Bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
        library.Bind(mixer.MasterVolume, "Mix_MasterVolume");
    }
};

// The library is loaded before SDL audio starts, so a failed load leaves nothing to undo.
SdlAudioMixerBackend::SdlAudioMixerBackend() : _mixer(&Mixer::Load()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    if (_mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string error = SDL_GetError();  // the mixer reports through SDL
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio mixer: " + error);
    }
    // Reads back the format actually in use, because chunks are built from raw bytes that the
    // mixer does not convert.
    _mixer->QuerySpec(&_rate, &_format, &_channels);
}

SdlAudioMixerBackend::~SdlAudioMixerBackend() {
    // Channel -1 means all of them. Playback stops first, then the chunks go while the mixer is
    // still open, and SDL audio is shut down last.
    _mixer->HaltChannel(-1);
    for (auto& [clip, chunk] : _chunks) {
        _mixer->FreeChunk(chunk.chunk);
    }
    _mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk, or converts the clip and caches the result. A failed conversion is not
// cached, so it gives null now and is tried again at the next play.
Mix_Chunk* SdlAudioMixerBackend::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _chunks.find(clip.get()); it != _chunks.end()) {
        return it->second.chunk;
    }
    Chunk entry{clip, ConvertClip(*clip, _rate, _format, _channels), nullptr};
    if (entry.pcm.empty()) {
        return nullptr;
    }
    // The mixer keeps a pointer to these bytes instead of copying them, so the pcm vector must
    // live, unchanged, as long as the chunk.
    entry.chunk = _mixer->QuickLoadRaw(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
    Mix_Chunk* chunk = entry.chunk;
    // Moving the entry moves the vector without relocating its bytes, so the chunk's pointer stays
    // valid.
    _chunks.emplace(clip.get(), std::move(entry));
    return chunk;
}

// A voice keeps its channel until Release. If voices 7 and 9 hold channels 0 and 1 and 7 is
// released, the next new voice gets channel 0; only with no free channel does the total grow.
int SdlAudioMixerBackend::ChannelOf(VoiceId voice) {
    if (auto it = _voiceChannels.find(voice); it != _voiceChannels.end()) {
        return it->second;
    }
    int channel = 0;
    if (!_freeChannels.empty()) {
        channel = _freeChannels.back();
        _freeChannels.pop_back();
    } else {
        channel = _allocatedChannels++;
        // Takes the total number of channels, not the number to add.
        _mixer->AllocateChannels(_allocatedChannels);
    }
    _voiceChannels.emplace(voice, channel);
    return channel;
}

void SdlAudioMixerBackend::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                                float volume) {
    Mix_Chunk* chunk = clip ? ChunkOf(clip) : nullptr;
    if (!chunk) {
        return;
    }
    const int channel = ChannelOf(voice);
    _mixer->HaltChannel(channel);
    // The mixer's volume is an integer scale up to 128: 0.5 becomes 64.
    _mixer->Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    // 0 is the number of repeats, so the clip plays once, and -1 sets no time limit.
    _mixer->PlayChannelTimed(channel, chunk, 0, -1);
}

// Halts the sound but leaves the channel with the voice for its next play; a voice without a
// channel is ignored.
void SdlAudioMixerBackend::Stop(VoiceId voice) {
    if (auto it = _voiceChannels.find(voice); it != _voiceChannels.end()) {
        _mixer->HaltChannel(it->second);
    }
}

void SdlAudioMixerBackend::Release(VoiceId voice) {
    if (auto it = _voiceChannels.find(voice); it != _voiceChannels.end()) {
        // Halted before it joins the free list, so the next owner does not inherit a sound.
        _mixer->HaltChannel(it->second);
        _freeChannels.push_back(it->second);
        _voiceChannels.erase(it);
    }
}

void SdlAudioMixerBackend::SetMasterGain(float gain) {
    _mixer->MasterVolume(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace Quillbarrow::Engine

#endif
