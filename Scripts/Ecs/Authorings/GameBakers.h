#pragma once

#include <memory>

#include "Engine/Ecs/Baking/BakerRegistry.h"

namespace Quillbarrow::Authorings {

// Every baker of the battle scene's authoring components.
class GameBakers {
public:
    [[nodiscard]] static std::shared_ptr<Engine::Ecs::BakerRegistry> CreateRegistry();
};

}  // namespace Quillbarrow::Authorings
