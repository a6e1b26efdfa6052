#pragma once

namespace Quillbarrow::Scenes {

// The battle scene's draw order, low first; UI draws above the world.
struct SortingLayers {
    static constexpr int Background = 0;
    static constexpr int Field = 1;
    static constexpr int Wall = 2;
    static constexpr int Enemy = 3;
    static constexpr int Board = 4;
    static constexpr int Card = 5;
    static constexpr int Projectile = 6;
    static constexpr int Effect = 7;
};

}  // namespace Quillbarrow::Scenes
