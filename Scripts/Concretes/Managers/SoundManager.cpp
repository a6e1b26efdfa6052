/*
 * Start checks the listed sounds and indexes them by name; Play then looks a name up and either
 * restarts its one voice or takes the next in turn. The turn is kept in the sound model itself,
 * which the map points to.
 */
#include "Scripts/Concretes/Managers/SoundManager.h"

#include <string>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Managers {

void SoundManager::Start() {
    for (Models::SoundModel& model : _soundModels) {
        const int voices = static_cast<int>(model.Sounds.size());
        // With three voices, -1 and 0 to 2 are accepted, while 3 or -2 is reset to 0.
        if (model.Index < -1 || (model.Index >= voices && voices > 0)) {
            Engine::Log::Warning("Sound " + std::string(Enums::ToString(model.SoundName)) +
                                 ": its index is outside its voices; starting at the first.");
            model.Index = 0;
        }
        // The map stores pointers into _soundModels, so that vector must not grow or shrink after
        // this.
        if (!_audios.try_emplace(model.SoundName, &model).second) {
            Engine::Log::Warning("Sound " + std::string(Enums::ToString(model.SoundName)) +
                                 " is listed twice; the first entry is used.");
        }
    }
}

void SoundManager::Play(Enums::SoundName soundName) {
    const auto found = _audios.find(soundName);
    if (found == _audios.end()) {
        WarnOnce(soundName, "has no voices listed in the sound manager");
        return;
    }
    Models::SoundModel& model = *found->second;
    if (model.Sounds.empty()) {
        WarnOnce(soundName, "has an empty voice list");
        return;
    }
    // An index of -1 plays the first voice without asking whether it is still playing, and the
    // index never moves.
    if (model.Index == -1) {
        if (model.Sounds.front()) {
            model.Sounds.front()->Play();
        }
        return;
    }
    PlayInTurn(model);
}

void SoundManager::PlayInTurn(Models::SoundModel& model) {
    Controllers::SoundController* voice = model.Sounds[static_cast<std::size_t>(model.Index)].Get();
    if (voice && voice->IsPlaying()) {
        return;  // the voice in its turn is busy: dropped
    }
    if (voice) {
        voice->Play();
    }
    // With three voices the index runs 0, 1, 2, 0. An empty slot plays nothing but still passes
    // the turn on.
    model.Index = model.Index + 1 == static_cast<int>(model.Sounds.size()) ? 0 : model.Index + 1;
}

int SoundManager::IndexOf(Enums::SoundName soundName) const {
    const auto found = _audios.find(soundName);
    // An unknown name also gives -1, the same value as a single restarting voice.
    return found == _audios.end() ? -1 : found->second->Index;
}

void SoundManager::WarnOnce(Enums::SoundName soundName, const char* problem) {
    // Both problems share one set, so a name is reported once in all, whichever comes first.
    if (_reported.insert(soundName).second) {
        Engine::Log::Warning("Sound " + std::string(Enums::ToString(soundName)) + " " + problem +
                             "; it is not played.");
    }
}

}  // namespace Quillbarrow::Managers
