#pragma once

#include <filesystem>

#include "Bench/Support/HeaviestWave.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Bench {

// The game's content in a folder of its own, where the heaviest wave's level opens on that wave:
// its file keeps its board, coins and chapter, and holds that wave alone. The game reads it as
// any content folder it is given; a battle saved at that level then fights the wave at once,
// without the minutes of play before it.
class HeavyWaveContent {
public:
    explicit HeavyWaveContent(HeaviestWave wave = HeaviestWave::Find());

    [[nodiscard]] const std::filesystem::path& Root() const { return _folder.Path(); }
    // The wave as the level now holds it (the first).
    [[nodiscard]] const HeaviestWave& Wave() const { return _wave; }
    // The wave as authored.
    [[nodiscard]] const HeaviestWave& Authored() const { return _authored; }

private:
    Tests::TempDirectory _folder;
    HeaviestWave _authored;
    HeaviestWave _wave;
};

}  // namespace Quillbarrow::Bench
