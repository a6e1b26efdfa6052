#pragma once

namespace Quillbarrow::Components::Grids {

// The grid spawner has not made its cells yet.
struct GridNodeSpawnTag {};

}  // namespace Quillbarrow::Components::Grids
