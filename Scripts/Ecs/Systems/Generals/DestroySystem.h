#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Generals {

// Destroys every entity marked for destruction. One with cleanup components stays as a husk for
// the clean-up systems that run after this one.
class DestroySystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _marked;
};

}  // namespace Quillbarrow::Systems::Generals
