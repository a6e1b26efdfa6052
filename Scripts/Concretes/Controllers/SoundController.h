#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"

namespace Quillbarrow::Controllers {

// One voice of a sound: plays its audio source from the start.
class SoundController : public Engine::Component {
public:
    SoundController() = default;
    explicit SoundController(Engine::AudioSource& audioSource) : _audioSource(&audioSource) {}

    void Play();
    [[nodiscard]] bool IsPlaying() const { return _audioSource && _audioSource->IsPlaying(); }

protected:
    // Scenes are assembled in code, so the reference is filled here when it was left empty.
    void Awake() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Quillbarrow::Controllers
