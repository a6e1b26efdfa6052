#pragma once

namespace Quillbarrow::Components::Generals {

// The entity takes part in play and pause.
struct InitStateTag {};

}  // namespace Quillbarrow::Components::Generals
