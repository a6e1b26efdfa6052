/*
 * Plays levels through the real managers and checks the order of events, the waves handed to the
 * spawner and the progress saved. The usual path is to write chapters, open the scene, wait for
 * the first shop, and then repeat Start and a cleared wave until the win. Two parameterised groups
 * cover where a win leads and how unusable saved progress is moved to a valid place. The remaining
 * tests cover the menu's new chapter notice, empty waves and pauses around the end of a wave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Scripts/Levels/LevelFixture.h"

namespace Quillbarrow::Tests::Levels {
namespace {

using Lines = std::vector<std::string>;

TEST_F(LevelFixture, ALevelRunsFromTheFirstShopThroughEachWaveToTheWin) {
    WriteChapters({2, 1, 1});
    OpenScene();
    EXPECT_EQ(Take(), (Lines{"waves 0/2", "state None"}));  // first frame, then the game manager
    EXPECT_EQ(_level->CurrentLevel()->DefaultInGameCoin(), 40);

    ReachTheFirstShop();
    EXPECT_EQ(Take(), (Lines{"state Stop", "state CheckWin"}));  // Stop reaches the bus first
    EXPECT_FALSE(Spawner().IsDataSet());

    SetState(GameState::Start);  // the fight button
    // The wave is prepared while the state is still being set, so the level's lines come before
    // "state Start", which reaches the bus last.
    EXPECT_EQ(Take(), (Lines{"waves 0/2", "wave value Start 0", "max enemies 3", "sound WaveStart",
                             "state Start"}));
    ASSERT_TRUE(Spawner().IsDataSet());
    EXPECT_EQ(Spawner().WaitingWave().MaxCount, 3);
    EXPECT_FLOAT_EQ(Spawner().WaitingWave().MaxTimeWithTarget, 1.5f);
    EnemiesAlive(3);
    SetState(GameState::Start);  // nothing: already Start
    EXPECT_TRUE(Take().empty());

    ClearWave();
    // Stop is set while CheckWin is still being handled, so the bus hears of Stop first. The wave
    // value is already 1, the index of the wave to come.
    EXPECT_EQ(Take(),
              (Lines{"sound WaveEnd", "state Stop", "wave value Stop 1", "state CheckWin"}));
    EXPECT_EQ(_level->WaveIndex(), 1);
    // Clearing a wave that is not the level's last saves nothing, so a battle left halfway leaves
    // the stored place as it was.
    EXPECT_FALSE(Store().GetString(Helpers::ConstHelper::ChapterLevelKey).has_value());

    SetState(GameState::Start);
    EXPECT_EQ(Take(), (Lines{"waves 1/2", "wave value Start 1", "max enemies 4", "sound WaveStart",
                             "state Start"}));
    EXPECT_EQ(Spawner().WaitingWave().MaxCount, 4);
    EnemiesAlive(4);
    ClearWave();
    // Win is set before the progress moves on; no WaveEnd, no wave value.
    EXPECT_EQ(Take(), (Lines{"state Win", "state CheckWin"}));
    // Chapter 0 has two levels, so winning level 0 moves LevelCount to 1 and stays in the chapter.
    EXPECT_EQ(StoredOnDisk(Helpers::ConstHelper::ChapterLevelKey),
              R"({"ChapterCount":0,"EndlessChapterCount":0,"LevelCount":1})");
}

TEST_F(LevelFixture, AStartWhileEnemiesAreCountedAliveStartsNoWave) {
    WriteChapters({1, 1, 1});
    OpenScene();
    ReachTheFirstShop();
    // Start is meant to find a count of 0. With 2 still alive the spawner must be given no data.
    EnemiesAlive(2);  // left over
    SetState(GameState::Start);
    EXPECT_FALSE(Spawner().IsDataSet());
}

struct Win {
    std::string name;
    std::vector<int> chapters;  // levels per chapter
    // When false, the three numbers below are not used and the battle begins with no saved
    // progress.
    bool stored;
    int chapter, endless, level;  // stored before the battle
    std::string saved;            // after its win
};

// Takes the parameter through WithParamInterface because LevelFixture is already a test class;
// TestWithParam would bring in a second Test base.
class LevelWinTest : public LevelFixture, public ::testing::WithParamInterface<Win> {};

TEST_P(LevelWinTest, SavesTheNextPlace) {
    const Win& win = GetParam();
    // With one wave per level, the first cleared wave is the win. Its 3 enemies are the default of
    // WriteChapters.
    WriteChapters(win.chapters, 1);
    if (win.stored) {
        StoreProgress(win.chapter, win.endless, win.level);
    }
    OpenScene();
    ReachTheFirstShop();
    SetState(GameState::Start);
    EnemiesAlive(3);
    ClearWave();
    EXPECT_EQ(_game->GameState().Value(), GameState::Win);
    EXPECT_EQ(StoredOnDisk(Helpers::ConstHelper::ChapterLevelKey), win.saved);
}

// Chapters and levels count from 0. In the wrap case, chapter 3, level 1 is the last level of four
// chapters, so play goes on at chapter 2, level 0, while the endless counter rises from 3 to 4.
// With three chapters, chapter 2 is itself the last and follows itself, and only the endless
// counter moves, from 7 to 8.
INSTANTIATE_TEST_SUITE_P(
    Wins, LevelWinTest,
    ::testing::Values(Win{"NothingStoredFirstLevelOfTwo",
                          {2, 1, 1},
                          false,
                          0,
                          0,
                          0,
                          R"({"ChapterCount":0,"EndlessChapterCount":0,"LevelCount":1})"},
                      Win{"LastLevelOfAChapterOpensTheNext",
                          {2, 2, 1},
                          true,
                          0,
                          0,
                          1,
                          R"({"ChapterCount":1,"EndlessChapterCount":1,"LevelCount":0})"},
                      Win{"LastLevelOfTheLastChapterWrapsToTheThird",
                          {1, 1, 1, 2},
                          true,
                          3,
                          3,
                          1,
                          R"({"ChapterCount":2,"EndlessChapterCount":4,"LevelCount":0})"},
                      Win{"EndlessPlayKeepsCounting",
                          {1, 1, 2},
                          true,
                          2,
                          7,
                          1,
                          R"({"ChapterCount":2,"EndlessChapterCount":8,"LevelCount":0})"}),
    [](const ::testing::TestParamInfo<Win>& winInfo) { return winInfo.param.name; });

TEST_F(LevelFixture, TheNewChapterNoticeComesOncePerChapterInTheMenu) {
    WriteChapters({1, 2, 1});
    StoreProgress(1, 1, 0);
    OpenScene(0);  // the game manager sets Menu at its first frame
    EXPECT_EQ(Take(), (Lines{"waves 0/2", "state None", "new chapter 1", "state Menu"}));
    // The stored mark is what keeps the notice from coming again when the menu is next opened with
    // the same progress.
    EXPECT_EQ(Stored(Helpers::ConstHelper::NewChapterKey), "true");

    OpenScene(0);  // back in the menu after a battle lost
    EXPECT_EQ(Take(), (Lines{"waves 0/2", "state None", "state Menu"}));

    // With LevelCount above 0 the chapter is no longer new. Opening the menu removes the mark,
    // which frees it for the next chapter.
    StoreProgress(1, 1, 1);  // the chapter's first level won
    OpenScene(0);
    EXPECT_EQ(Stored(Helpers::ConstHelper::NewChapterKey), "<absent>");
    StoreProgress(2, 2, 0);
    OpenScene(0);
    // Holds the lines of two openings, since nothing was taken after the first: the one that
    // removed the mark without a notice, then the one that announces chapter 2.
    EXPECT_EQ(Take(), (Lines{"waves 0/2", "state None", "state Menu", "waves 0/2", "state None",
                             "new chapter 2", "state Menu"}));

    // The starting chapter is no news, even though its level is 0 as in the chapters announced
    // above.
    StoreProgress(0, 0, 0);
    OpenScene(0);
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "new chapter 0"), 0);
}

TEST_F(LevelFixture, MenuInTheBattleSceneRaisesNoNotice) {
    WriteChapters({1, 1, 1});
    // The same progress brings a notice in the menu scene, so the scene index is what makes the
    // difference here.
    StoreProgress(1, 1, 0);
    OpenScene(1);
    Take();
    SetState(GameState::Menu);
    EXPECT_EQ(Take(), (Lines{"state Menu"}));
    EXPECT_EQ(Stored(Helpers::ConstHelper::NewChapterKey), "<absent>");
}

struct BadProgress {
    std::string name;
    std::string stored;
    // The order is chapter, level, endless, unlike the parameters of StoreProgress.
    int chapter, level, endless;
    std::string warning;
};

class BadProgressTest : public LevelFixture, public ::testing::WithParamInterface<BadProgress> {};

TEST_P(BadProgressTest, IsReportedAndMovedToAValidPlace) {
    const BadProgress& bad = GetParam();
    // Valid places are chapters 0 to 2, with levels 0 to 1, 0 to 2 and 0.
    WriteChapters({2, 3, 1});
    Store().SetString(Helpers::ConstHelper::ChapterLevelKey, bad.stored);
    OpenScene();
    EXPECT_EQ(_level->ChapterCount(), bad.chapter);
    EXPECT_EQ(_level->LevelCount(), bad.level);
    EXPECT_EQ(_level->EndlessChapterCount(), bad.endless);
    ASSERT_NE(_level->CurrentLevel(), nullptr);
    EXPECT_TRUE(Logs().Contains(bad.warning)) << bad.warning;
    ReachTheFirstShop();  // and the battle goes on
}

// A chapter of 9 becomes 2, the last one here, while the endless counter keeps its 9. Level 3 of
// chapter 1 is past its last level, 2, so only the level goes back to 0. A negative counter
// discards the whole record: chapter 1 and level 1 would be valid alone, yet all three values
// become 0.
INSTANTIATE_TEST_SUITE_P(
    Saved, BadProgressTest,
    ::testing::Values(
        BadProgress{"AChapterTheContentNoLongerHas",
                    R"({"ChapterCount":9,"EndlessChapterCount":9,"LevelCount":1})", 2, 0, 9,
                    "ChapterCount 9 is not a chapter of this game; using 2, level 0."},
        BadProgress{"ALevelTheChapterNoLongerHas",
                    R"({"ChapterCount":1,"EndlessChapterCount":1,"LevelCount":3})", 1, 0, 1,
                    "LevelCount 3 is not a level of chapter 1; using 0."},
        BadProgress{"ANegativeCounter",
                    R"({"ChapterCount":1,"EndlessChapterCount":-4,"LevelCount":1})", 0, 0, 0,
                    "a value is out of range"}),
    [](const ::testing::TestParamInfo<BadProgress>& badInfo) { return badInfo.param.name; });

TEST_F(LevelFixture, AWaveWithNoEnemiesIsClearedAtOnce) {
    WriteChapters({1, 1, 1}, 2, 0);  // wave 0 has no enemy; wave 1 has one
    OpenScene();
    ReachTheFirstShop();
    Take();
    SetState(GameState::Start);
    // The empty wave does not end inside the Start call; it takes the next frame to bring the
    // shop.
    EXPECT_FALSE(_shop->IsOpen());
    Frames(1);
    EXPECT_EQ(_game->GameState().Value(), GameState::Stop);  // the shop, for wave 1
    EXPECT_TRUE(_shop->IsOpen());
    EXPECT_EQ(_level->WaveIndex(), 1);
    const Lines lines = Take();
    // One Stop and one Start show that the empty wave was neither started again nor ended twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "state Stop"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "state Start"), 1);
}

TEST_F(LevelFixture, APauseAtAWavesEndNeitherReplaysNorSkipsAWave) {
    // Three waves of 3, 4 and 5 enemies, which are the counts raised below.
    WriteChapters({1, 1, 1}, 3);
    OpenScene();
    ReachTheFirstShop();
    Take();
    const auto start = [&] { SetState(GameState::Start); };

    // Wave 0: the last enemy dies during a pause; the count reaches 0 before the resume and
    // the enemy manager's CheckWin only after it.
    start();
    EnemiesAlive(3);
    SetState(GameState::Pause);
    EnemiesAlive(0);
    // This Start finds a count of 0, just as the fight button's would, yet it must not begin wave
    // 0 a second time.
    start();  // the pause panel restores Start
    SetState(GameState::CheckWin);
    ASSERT_EQ(_game->GameState().Value(), GameState::Stop);

    // Wave 1: the player pauses in the frame before CheckWin.
    start();
    EnemiesAlive(4);
    EnemiesAlive(0);
    SetState(GameState::Pause);
    // CheckWin arrives while the game is paused and still has to end the wave; if it were lost,
    // the shop for wave 2 would not come.
    SetState(GameState::CheckWin);
    EXPECT_EQ(_game->GameState().Value(), GameState::Stop);

    // Wave 2, then the win.
    start();
    EnemiesAlive(5);
    ClearWave();
    EXPECT_EQ(_game->GameState().Value(), GameState::Win);
    Lines waves;  // the waves started, in order
    for (const std::string& line : Take()) {
        if (line.starts_with("wave value Start")) {
            waves.push_back(line);
        }
    }
    // Comparing the whole list catches both faults: a replayed wave would show its index twice,
    // and a skipped one would leave a gap.
    EXPECT_EQ(waves, (Lines{"wave value Start 0", "wave value Start 1", "wave value Start 2"}));
}

}  // namespace
}  // namespace Quillbarrow::Tests::Levels
