#pragma once

#include "Engine/Math/Float3.h"
#include "Scripts/Abstracts/Services/ISoundService.h"

namespace Quillbarrow::Abstracts::Services {

// Coin flights to the in-battle coin icon.
class IAttractorService {
public:
    virtual ~IAttractorService() = default;

    // Starts one coin flight from a screen point.
    virtual void GetAttractor(Engine::Float3 startPosition) = 0;
    [[nodiscard]] virtual ISoundService& SoundService() = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
