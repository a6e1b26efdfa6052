#pragma once

#include <string>

namespace Quillbarrow::Bench {

// The authored wave with the most enemies on the field at once: the most enemies, then the
// highest count spawned at the quick interval, then the quicker interval. Chapter and level are
// counted from 0, as saved progress counts them.
struct HeaviestWave {
    int chapter = 0;
    int level = 0;
    int wave = 0;
    int enemies = 0;
    int target = 0;
    float interval = 0.0f;
    std::string levelFile;  // the level's content file, relative to the content folder

    // Read from the game's content through the game's own readers.
    [[nodiscard]] static HeaviestWave Find();
    // "chapter 4 level 4 wave 5: 23 enemies, 6 at 1.4 s", counted from 1.
    [[nodiscard]] std::string Describe() const;
};

}  // namespace Quillbarrow::Bench
