#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Core/Component.h"

namespace Quillbarrow::Engine {

// A voice on a scene object. Play starts the clip from its beginning, even when it is already
// playing; IsPlaying is true from that moment until the clip's length has passed on the
// runtime's clock, or until Stop. Disabling the source stops it.
class AudioSource : public Component {
public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    VoiceId _voice = 0;
};

}  // namespace Quillbarrow::Engine
