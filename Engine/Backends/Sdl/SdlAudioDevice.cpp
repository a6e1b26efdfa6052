/*
 * Mixes voices in software on SDL's audio thread. The public methods change the voice map and the
 * gain under the device lock, and SDL calls Callback, which clears the buffer and lets Mix add
 * every voice to it. SDL holds the same lock during the callback, so the two sides never touch the
 * voices at once. A voice leaves the map when it is stopped or when its clip runs out.
 */
#include "Engine/Backends/Sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Quillbarrow::Engine {

namespace {
// Holds the device's callback off while the main thread changes the voices.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // The destructor does not run when a constructor throws, so each later failure has to undo
        // the earlier steps itself.
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    SDL_AudioSpec want{};
    want.freq = _rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(_channels);
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts our float stereo to whatever the hardware takes.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        // Copied before the subsystem is shut down, as later SDL calls may change the error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open an audio device: " + error);
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing the device ends the callback before the voice map it reads is destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                          float volume) {
    const DeviceLock lock(_device);
    // Overwrites the voice's entry, so a sound still playing is cut and the new one starts at
    // position 0.
    _voices[voice] = Voice{clip, 0.0, volume};
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const DeviceLock lock(_device);
    _voices.erase(voice);
}

void SdlAudioDevice::Release(VoiceId voice) {
    Stop(voice);
}

void SdlAudioDevice::SetMasterGain(float gain) {
    const DeviceLock lock(_device);
    _masterGain = gain;
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // Length is in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const int frames = length / static_cast<int>(sizeof(float)) / device->_channels;
    // Mix adds to what is in the buffer, so it must start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    device->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Mix(float* out, int frames) {
    for (auto& [id, voice] : _voices) {
        const std::vector<float>& samples = voice.clip->Samples();
        // Clip samples to advance per output frame. A 22050 Hz clip gives 0.5, so each sample is
        // used for two frames; there is no interpolation.
        const double step = static_cast<double>(voice.clip->SampleRate()) / _rate;
        const float gain = voice.volume * _masterGain;
        for (int frame = 0; frame < frames; ++frame) {
            const auto index = static_cast<std::size_t>(voice.position);
            if (index >= samples.size()) {
                break;
            }
            for (int channel = 0; channel < _channels; ++channel) {
                out[frame * _channels + channel] += samples[index] * gain;
            }
            voice.position += step;
        }
    }
    // Finished voices are removed after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(_voices, [](const auto& entry) {
        return static_cast<std::size_t>(entry.second.position) >=
               entry.second.clip->Samples().size();
    });
    // Clamped once after summing, so loud voices can still cancel each other: 0.8 and 0.7 add up
    // to 1.5 and come out as 1.
    for (int i = 0; i < frames * _channels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace Quillbarrow::Engine
