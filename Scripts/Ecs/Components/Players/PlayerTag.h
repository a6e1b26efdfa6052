#pragma once

namespace Quillbarrow::Components::Players {

// Marks the wall.
struct PlayerTag {};

}  // namespace Quillbarrow::Components::Players
