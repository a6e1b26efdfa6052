/*
 * Adds one tag to the baked entity; the authoring has no fields, so its parameter stays unnamed.
 */
#include "Scripts/Ecs/Authorings/Enemies/CommonEnemyBaker.h"

namespace Quillbarrow::Authorings::Enemies {

void CommonEnemyBaker::Bake(const CommonEnemyAuthoring&) const {
    const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
    AddComponent<Components::Enemies::CommonEnemyTag>(entity);
}

}  // namespace Quillbarrow::Authorings::Enemies
