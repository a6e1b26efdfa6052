#include "Engine/Backends/Sdl/SdlAudioMixerBackend.h"

#if defined(QB_HAS_MIXER)

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "Engine/Backends/Sdl/SdlAudioConversion.h"

namespace Quillbarrow::Engine {

SdlAudioMixerBackend::SdlAudioMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio mixer: " + error);
    }
    Mix_QuerySpec(&_rate, &_format, &_channels);
}

SdlAudioMixerBackend::~SdlAudioMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : _chunks) {
        Mix_FreeChunk(chunk.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioMixerBackend::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _chunks.find(clip.get()); it != _chunks.end()) {
        return it->second.chunk;
    }
    Chunk entry{clip, ConvertClip(*clip, _rate, _format, _channels), nullptr};
    if (entry.pcm.empty()) {
        return nullptr;
    }
    entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
    Mix_Chunk* chunk = entry.chunk;
    _chunks.emplace(clip.get(), std::move(entry));
    return chunk;
}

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
        Mix_AllocateChannels(_allocatedChannels);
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
    Mix_HaltChannel(channel);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioMixerBackend::Stop(VoiceId voice) {
    if (auto it = _voiceChannels.find(voice); it != _voiceChannels.end()) {
        Mix_HaltChannel(it->second);
    }
}

void SdlAudioMixerBackend::Release(VoiceId voice) {
    if (auto it = _voiceChannels.find(voice); it != _voiceChannels.end()) {
        Mix_HaltChannel(it->second);
        _freeChannels.push_back(it->second);
        _voiceChannels.erase(it);
    }
}

void SdlAudioMixerBackend::SetMasterGain(float gain) {
    Mix_MasterVolume(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace Quillbarrow::Engine

#endif
