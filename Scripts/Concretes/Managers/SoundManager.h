#pragma once

#include <map>
#include <set>
#include <vector>

#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/Models/SoundModel.h"

namespace Quillbarrow::Managers {

// Plays each sound name on its voices in turn. A request that finds the voice in its turn still
// playing is dropped, so a name with n voices sounds at most n times at once.
class SoundManager final : public Engine::Component, public Abstracts::Services::ISoundService {
public:
    explicit SoundManager(std::vector<Models::SoundModel> soundModels = {})
        : _soundModels(std::move(soundModels)) {}

    // Names unknown to the list (or asked before the first frame) and names without a voice are
    // reported once each and dropped.
    void Play(Enums::SoundName soundName) override;

    // The voice that plays next for the name; -1 for a single restarting voice.
    [[nodiscard]] int IndexOf(Enums::SoundName soundName) const;

protected:
    void Start() override;

private:
    void PlayInTurn(Models::SoundModel& model);
    void WarnOnce(Enums::SoundName soundName, const char* problem);

    std::vector<Models::SoundModel> _soundModels;
    std::map<Enums::SoundName, Models::SoundModel*> _audios;
    std::set<Enums::SoundName> _reported;
};

}  // namespace Quillbarrow::Managers
