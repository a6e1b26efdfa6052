/*
 * Awake lets a helper fill the audio source reference; without a source, Play does nothing.
 */
#include "Scripts/Concretes/Controllers/SoundController.h"

#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Controllers {

void SoundController::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _audioSource);
}

void SoundController::Play() {
    if (_audioSource) {
        _audioSource->Play();
    }
}

}  // namespace Quillbarrow::Controllers
