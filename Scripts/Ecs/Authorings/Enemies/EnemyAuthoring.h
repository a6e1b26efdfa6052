#pragma once

#include "Engine/Core/Component.h"

namespace Quillbarrow::Authorings::Enemies {

// The enemy template; baked by EnemyBaker.
class EnemyAuthoring final : public Engine::Component {
public:
};

}  // namespace Quillbarrow::Authorings::Enemies
