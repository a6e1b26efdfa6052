/*
 * Builds a level from content text: its starting coins, the path of its board layout and its
 * waves. LoadResource passes each wave to ReadWave, which has ReadEnemies expand the enemy entries
 * first, because the length of that list then limits the wave's spawn count. ReadCount guards the
 * whole numbers along the way, warning about and replacing those out of range.
 */
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::ScriptableObjects {

namespace {

// Both limits are allowed values. A value outside them becomes the fallback, not the nearest
// limit: an enemy Count of 600, with limits 1 to 500 and fallback 1, gives 1.
int ReadCount(const Helpers::ContentReader& content, std::string_view field, int fallback, int min,
              int max) {
    const int value = content.Int(field, fallback);
    if (value < min || value > max) {
        content.Warn(field, "must be " + std::to_string(min) + " to " + std::to_string(max) +
                                "; using " + std::to_string(fallback) + ".");
        return fallback;
    }
    return value;
}

// Entries may repeat one kind: {"EnemyType": "Orc", "ColorName": "Blue", "Count": 3}.
std::vector<Models::EnemyTypeModel> ReadEnemies(const Helpers::ContentReader& wave) {
    std::vector<Models::EnemyTypeModel> enemies;
    for (const Helpers::ContentReader& entry : wave.Array("EnemyTypeModels")) {
        Models::EnemyTypeModel model;
        model.EnemyType = entry.Enum("EnemyType", Enums::EnemyType::Orc);
        model.ColorName = entry.Enum("ColorName", Enums::ColorName::Blue);
        if (model.EnemyType == Enums::EnemyType::None) {
            entry.Warn("EnemyType", "None spawns nothing; using Orc.");
            model.EnemyType = Enums::EnemyType::Orc;
        }
        const int count = entry.Has("Count") ? ReadCount(entry, "Count", 1, 1,
                                                         LevelDataContainerSO::MaxEnemiesPerWave)
                                             : 1;
        // The cap applies to the whole wave, not to one entry: with 498 enemies already listed, an
        // entry with Count 5 adds only 2.
        for (int i = 0; i < count &&
                        static_cast<int>(enemies.size()) < LevelDataContainerSO::MaxEnemiesPerWave;
             ++i) {
            enemies.push_back(model);
        }
    }
    return enemies;
}

Models::Wave ReadWave(const Helpers::ContentReader& content) {
    Models::Wave wave;
    auto enemies = ReadEnemies(content);
    // Serves as the default for MaxCount, so a wave that doesn't give one spawns as many enemies
    // as it lists.
    const int listed = static_cast<int>(enemies.size());
    wave.MaxCount =
        ReadCount(content, "MaxCount", listed, 0, LevelDataContainerSO::MaxEnemiesPerWave);
    // Keeps the spawn count within the list, which holds one element per enemy. With 3 listed, a
    // MaxCount of 5 becomes 3, while 2 is kept.
    if (wave.MaxCount > listed) {
        content.Warn("MaxCount", "is more than the " + std::to_string(listed) +
                                     " enemies listed; using " + std::to_string(listed) + ".");
        wave.MaxCount = listed;
    }
    wave.MaxTimeWithTarget = content.Float("MaxTimeWithTarget", 1.0f);
    // Written as a negated range test so that NaN is replaced as well; 0 and 60 themselves are
    // accepted.
    if (!(wave.MaxTimeWithTarget >= 0.0f && wave.MaxTimeWithTarget <= 60.0f)) {
        content.Warn("MaxTimeWithTarget", "must be 0 to 60 seconds; using 1.");
        wave.MaxTimeWithTarget = 1.0f;
    }
    // With no enemy allowed alive the spawner would never spawn, and the wave never end.
    wave.TargetEnemyCount =
        ReadCount(content, "TargetEnemyCount", 1, 1, LevelDataContainerSO::MaxEnemiesPerWave);
    // The list is moved from here, so its size had to be taken earlier and enemies must not be
    // read afterwards.
    wave.EnemyTypeModels =
        std::make_shared<const std::vector<Models::EnemyTypeModel>>(std::move(enemies));
    return wave;
}

}  // namespace

std::shared_ptr<LevelDataContainerSO> LevelDataContainerSO::LoadResource(const std::string& text,
                                                                         const std::string& file) {
    if (text.empty()) {
        Engine::Log::Error(file + ": the level file is missing or empty.");
        return nullptr;
    }
    const auto content = Helpers::ContentReader::Parse(text, file);
    auto level = std::make_shared<LevelDataContainerSO>();
    level->_file = file;
    level->_defaultInGameCoin = ReadCount(content, "_defaultInGameCoin", 0, 0, 1'000'000);
    level->_gridData = content.String("gridData", "");
    for (const Helpers::ContentReader& wave : content.Array("_waves")) {
        // Tested before the wave is read, so the first wave past the limit ends the loop unread
        // and the warning is given once.
        if (level->WaveCount() == MaxWaves) {
            content.Warn("_waves", "holds more than " + std::to_string(MaxWaves) +
                                       " waves; the rest are left out.");
            break;
        }
        level->_waves.push_back(ReadWave(wave));
    }
    // The level is still returned, with a WaveCount() of 0; the chapter's LoadResource is what
    // drops it.
    if (level->_waves.empty() && content.IsReadable()) {
        content.Warn("_waves", "a level needs at least one wave; it is left out.");
    }
    return level;
}

Models::Wave LevelDataContainerSO::GetWaveByIndex(int index) const {
    if (index < 0 || index >= WaveCount()) {
        return {};
    }
    return _waves[static_cast<std::size_t>(index)];
}

}  // namespace Quillbarrow::ScriptableObjects
