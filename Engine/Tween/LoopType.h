#pragma once

namespace Quillbarrow::Engine {

// How a looping tween starts its next loop: from the beginning again, or by playing back.
enum class LoopType { Restart, Yoyo };

// Loop count that never ends.
inline constexpr int InfiniteLoops = -1;

}  // namespace Quillbarrow::Engine
