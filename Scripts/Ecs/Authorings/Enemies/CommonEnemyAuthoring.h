#pragma once

#include "Engine/Core/Component.h"

namespace Quillbarrow::Authorings::Enemies {

// Marks an ordinary enemy; baked by CommonEnemyBaker.
class CommonEnemyAuthoring final : public Engine::Component {
public:
};

}  // namespace Quillbarrow::Authorings::Enemies
