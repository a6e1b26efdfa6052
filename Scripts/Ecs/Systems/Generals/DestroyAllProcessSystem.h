#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Generals {

// Marks for destruction every entity whose destroy-all flag is set.
class DestroyAllProcessSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _flagged;
};

}  // namespace Quillbarrow::Systems::Generals
