#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Concretes/Models/Wave.h"

namespace Quillbarrow::ScriptableObjects {

// One level of a chapter: the in-battle coins it starts with, the board layout it plays on and
// its waves, in order.
class LevelDataContainerSO {
public:
    static constexpr int MaxWaves = 100;
    static constexpr int MaxEnemiesPerWave = 500;

    // The level read from a content file's text; bad fields are reported with file and field
    // and replaced by sane values. Null when the file is missing.
    [[nodiscard]] static std::shared_ptr<LevelDataContainerSO> LoadResource(
        const std::string& text, const std::string& file);

    [[nodiscard]] int WaveCount() const { return static_cast<int>(_waves.size()); }
    [[nodiscard]] int DefaultInGameCoin() const { return _defaultInGameCoin; }
    // A copy of the wave; an empty wave outside the level's range.
    [[nodiscard]] Models::Wave GetWaveByIndex(int index) const;
    // The content path of the level's board layout; the board resolves it.
    [[nodiscard]] const std::string& GridData() const { return _gridData; }
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    std::string _file;
    int _defaultInGameCoin = 0;
    std::string _gridData;
    std::vector<Models::Wave> _waves;
};

}  // namespace Quillbarrow::ScriptableObjects
