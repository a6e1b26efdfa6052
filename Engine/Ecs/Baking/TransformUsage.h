#pragma once

namespace Quillbarrow::Engine::Ecs {

// Whether a baker's entity needs a transform.
enum class TransformUsage {
    None,     // no transform: the entity has no place in the world
    Dynamic,  // a movable transform taken from the authored object
};

}  // namespace Quillbarrow::Engine::Ecs
