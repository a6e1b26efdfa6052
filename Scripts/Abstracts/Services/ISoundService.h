#pragma once

#include "Scripts/Concretes/Enums/SoundName.h"

namespace Quillbarrow::Abstracts::Services {

// Plays the game's sounds by name.
class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void Play(Enums::SoundName soundName) = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
