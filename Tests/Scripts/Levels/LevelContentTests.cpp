/*
 * Checks level data from two sides. The first test reads the chapter list from the level manager's
 * own file, loads each chapter and level in play order, and holds them to rules of rising
 * difficulty with no message in the log. The second feeds broken level texts to the loader and
 * expects a message naming the file and the field, along with a level that can still be walked
 * wave by wave. In both, the log capture is made before loading begins, because the messages to be
 * checked come from the loading itself.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

namespace Quillbarrow::Tests::Levels {
namespace {

using ScriptableObjects::ChapterDataContainerSO;
using ScriptableObjects::LevelDataContainerSO;

TEST(LevelContentTest, TheAuthoredChaptersLoadCleanAndRiseInDifficulty) {
    Engine::LogCapture log;
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    const char* file = "LevelManagers/LevelManager.json";
    const auto fields = Managers::LevelManager::ReadFields(resources.ReadText(file).value(), file);
    ASSERT_GE(fields.AllChapters.size(), 3u);  // endless play goes on from the third
    EXPECT_EQ(fields.WaveCount, 0);

    // Carried over from level to level and from chapter to chapter without a reset, so the first
    // level of a chapter may not open with a smaller wave than the last level of the chapter
    // before. An equal size passes.
    int previousFirstWave = 0;
    for (const std::string& path : fields.AllChapters) {
        const auto chapter = resources.Load<ChapterDataContainerSO>(path);
        ASSERT_TRUE(chapter) << path;
        EXPECT_GE(chapter->LevelLength(), 3) << path;
        for (int l = 0; l < chapter->LevelLength(); ++l) {
            const LevelDataContainerSO& level = *chapter->GetLevelByIndex(l);
            EXPECT_GE(level.WaveCount(), 3) << level.File();
            EXPECT_GT(level.DefaultInGameCoin(), 0) << level.File();
            EXPECT_GE(level.GetWaveByIndex(0).MaxCount, previousFirstWave) << level.File();
            previousFirstWave = level.GetWaveByIndex(0).MaxCount;
            for (int w = 1; w < level.WaveCount(); ++w) {
                const auto before = level.GetWaveByIndex(w - 1);
                const auto wave = level.GetWaveByIndex(w);
                // Inside a level the size has to grow strictly: waves of 3, 4, 5 pass and 3, 3
                // fails. The time may stay or fall, and the target count may stay or rise.
                EXPECT_GT(wave.MaxCount, before.MaxCount) << level.File() << " wave " << w;
                EXPECT_LE(wave.MaxTimeWithTarget, before.MaxTimeWithTarget) << level.File();
                EXPECT_GE(wave.TargetEnemyCount, before.TargetEnemyCount) << level.File();
                EXPECT_EQ(wave.EnemyTypeCount(), wave.MaxCount) << level.File();
            }
        }
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// One broken level: the name doubles as the test's suffix, and the message is a piece of the log
// text to look for.
struct BadLevel {
    std::string name;
    std::string text;
    std::string message;
};

class BadLevelTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(BadLevelTest, IsReportedWithFileAndFieldAndStillPlays) {
    Engine::LogCapture log;
    const auto level = LevelDataContainerSO::LoadResource(GetParam().text, "Levels/Bad.json");
    // This case yields two messages, the absent key and the lack of any wave. The parameter holds
    // the first, so the second is checked here.
    if (GetParam().name == "NoWaves") {
        EXPECT_TRUE(log.Contains("Levels/Bad.json: _waves: a level needs at least one wave"));
    }
    ASSERT_TRUE(level);
    EXPECT_TRUE(log.Contains(GetParam().message)) << GetParam().message;
    // The loader has to hand back corrected numbers as well as report them: a wave that asks for 5
    // enemies but lists 2 may not keep MaxCount 5, and a target of 0 has to come back as at least
    // 1.
    for (int w = 0; w < level->WaveCount(); ++w) {
        const auto wave = level->GetWaveByIndex(w);
        EXPECT_LE(wave.MaxCount, wave.EnemyTypeCount());
        EXPECT_GE(wave.TargetEnemyCount, 1);
    }
}

// The names are used as GoogleTest names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, BadLevelTest,
    ::testing::Values(
        BadLevel{"MoreEnemiesThanListed",
                 R"({"_waves": [{"MaxCount": 5, "TargetEnemyCount": 2, "MaxTimeWithTarget": 1,
                     "EnemyTypeModels": [{"EnemyType": "Orc", "Count": 2}]}]})",
                 "Levels/Bad.json: _waves[0].MaxCount: is more than the 2 enemies listed"},
        BadLevel{"NoEnemyAllowedAlive",
                 R"({"_waves": [{"MaxCount": 1, "TargetEnemyCount": 0, "MaxTimeWithTarget": 1,
                     "EnemyTypeModels": [{"EnemyType": "Orc"}]}]})",
                 "Levels/Bad.json: _waves[0].TargetEnemyCount: must be 1 to 500"},
        BadLevel{"AHugeRepeat",
                 R"({"_waves": [{"MaxCount": 1, "TargetEnemyCount": 1, "MaxTimeWithTarget": 1,
                     "EnemyTypeModels": [{"EnemyType": "Orc", "Count": 1000000000}]}]})",
                 "Levels/Bad.json: _waves[0].EnemyTypeModels[0].Count: must be 1 to 500"},
        BadLevel{"AnUnknownKind",
                 R"({"_waves": [{"MaxCount": 1, "TargetEnemyCount": 1, "MaxTimeWithTarget": 1,
                     "EnemyTypeModels": [{"EnemyType": "Dragon"}]}]})",
                 "Levels/Bad.json: _waves[0].EnemyTypeModels[0].EnemyType: expected one of"},
        BadLevel{"NoWaves", R"({"_defaultInGameCoin": 10})",
                 "Levels/Bad.json: _waves: is missing"}),
    [](const ::testing::TestParamInfo<BadLevel>& badInfo) { return badInfo.param.name; });

}  // namespace
}  // namespace Quillbarrow::Tests::Levels
