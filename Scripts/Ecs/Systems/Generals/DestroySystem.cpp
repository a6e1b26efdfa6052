/*
 * Last step of destruction: whatever had its DestroyTag enabled, by lost health or by the
 * destroy-all flag, is destroyed through the command buffer.
 */
#include "Scripts/Ecs/Systems/Generals/DestroySystem.h"

#include "Scripts/Ecs/Components/Generals/DestroyTag.h"

namespace Quillbarrow::Systems::Generals {

void DestroySystem::OnCreate() {
    _marked = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<Components::Generals::DestroyTag>());
}

void DestroySystem::OnUpdate() {
    _marked.ForEach<>([&](Engine::Ecs::Entity entity) { CommandBuffer().DestroyEntity(entity); });
}

}  // namespace Quillbarrow::Systems::Generals
