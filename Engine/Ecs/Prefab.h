#pragma once

namespace Quillbarrow::Engine::Ecs {

// Marks a template entity: no query matches it and it counts for nothing; its instances are
// copies without this mark.
struct Prefab {};

}  // namespace Quillbarrow::Engine::Ecs
