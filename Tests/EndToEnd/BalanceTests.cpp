/*
 * Plays battles with scripted players and prints a line of figures for each pairing of a level
 * with a strategy. For each pair the test seeds the random source, saves the progress that selects
 * the level, starts the battle scene and lets PlayBattle run it. It asserts only that the game
 * starts, so a lost battle is a row of the table and not a failure.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "Engine/Math/RandomSource.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/PlayedBattle.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Strategy = ScriptedPlayer::Strategy;

struct Level {
    int chapter;  // counted from 0, as saved
    int level;
};

const char* Name(Strategy strategy) {
    switch (strategy) {
        case Strategy::Idle:
            return "idle";
        case Strategy::Greedy:
            return "greedy";
        case Strategy::Random:
            return "random";
    }
    return "?";
}

const char* Result(GameState end) {
    return end == GameState::Win ? "win" : end == GameState::Lose ? "lose" : "unfinished";
}

using Row = std::tuple<Level, Strategy>;

// Builds the case name that a test filter can pick, counting from 1: chapter 0, level 2 and the
// greedy strategy give Chapter1Level3greedy. GoogleTest requires such names to be unique within
// the suite.
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
    const auto [where, strategy] = row.param;
    return "Chapter" + std::to_string(where.chapter + 1) + "Level" +
           std::to_string(where.level + 1) + Name(strategy);
}

// Plays one level with one strategy on the fake clock, through SDL's event queue, and prints a
// row of the balance table. Not part of the suite: tools/balance runs it.
class BalancePlay : public PlayedBattle, public ::testing::WithParamInterface<Row> {
protected:
    BalancePlay() { MarkBattleTutorialsDone(Rt().GetModule<Engine::Preferences>()); }
};

TEST_P(BalancePlay, DISABLED_Level) {
    const auto [where, strategy] = GetParam();
    // Fixed seeds, here and for the player below, keep luck from varying between runs, so tables
    // made before and after a change of balance can be compared.
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    SaveProgress(where.chapter, where.level);
    ASSERT_TRUE(StartGame("Game"));
    ScriptedPlayer player(strategy, 11);
    const Outcome outcome = PlayBattle(player);
    std::printf("chapter %d level %d  %-7s %-10s wall %6.1f  waves %d/%d  %6.1f s\n",
                where.chapter + 1, where.level + 1, Name(strategy), Result(outcome.end),
                static_cast<double>(outcome.wall), outcome.waves, outcome.waveCount,
                outcome.seconds);
}

// Combine pairs each of the 14 levels with each of the 3 strategies, which makes 42 rows.
INSTANTIATE_TEST_SUITE_P(
    Levels, BalancePlay,
    ::testing::Combine(::testing::Values(Level{0, 0}, Level{0, 1}, Level{0, 2}, Level{1, 0},
                                         Level{1, 1}, Level{1, 2}, Level{2, 0}, Level{2, 1},
                                         Level{2, 2}, Level{2, 3}, Level{3, 0}, Level{3, 1},
                                         Level{3, 2}, Level{3, 3}),
                       ::testing::Values(Strategy::Idle, Strategy::Greedy, Strategy::Random)),
    RowName);

}  // namespace
}  // namespace Quillbarrow::Tests
