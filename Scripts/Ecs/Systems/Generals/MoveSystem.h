#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Generals {

// Walks playing entities in the Move state straight towards their destination at their speed. A
// step may pass the destination; only the enemy's range check stops the walk. An entity standing
// exactly on its destination has no direction and is not moved.
class MoveSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _movers;
};

}  // namespace Quillbarrow::Systems::Generals
