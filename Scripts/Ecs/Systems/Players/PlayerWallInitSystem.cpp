#include "Scripts/Ecs/Systems/Players/PlayerWallInitSystem.h"

#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Players {

using Components::Generals::DestroyTag;
using Components::Players::PlayerTag;

void PlayerWallInitSystem::OnCreate() {
    RequireForUpdate<PlayerTag>();
    // A wall whose flag is already there, disabled, would only be given it again.
    _walls = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<PlayerTag>().WithNone<DestroyTag>());
}

void PlayerWallInitSystem::OnUpdate() {
    _walls.ForEach<>([&](Engine::Ecs::Entity wall) {
        CommandBuffer().AddComponent<DestroyTag>(wall);
        CommandBuffer().SetComponentEnabled<DestroyTag>(wall, false);
    });
}

}  // namespace Quillbarrow::Systems::Players
