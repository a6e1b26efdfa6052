#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Concretes/Controllers/SoundController.h"
#include "Scripts/Concretes/Enums/SoundName.h"

namespace Quillbarrow::Models {

// The voices of one sound name. Index -1 keeps one voice that restarts; otherwise it is the voice
// that plays next, and it moves on with every sound played.
class SoundModel {
public:
    Enums::SoundName SoundName = Enums::SoundName::None;
    int Index = -1;
    std::vector<Engine::Ref<Controllers::SoundController>> Sounds;
};

}  // namespace Quillbarrow::Models
