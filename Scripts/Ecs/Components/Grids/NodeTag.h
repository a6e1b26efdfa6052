#pragma once

namespace Quillbarrow::Components::Grids {

// Marks a board cell.
struct NodeTag {};

}  // namespace Quillbarrow::Components::Grids
