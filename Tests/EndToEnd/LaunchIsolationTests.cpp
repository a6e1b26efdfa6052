#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/PlayedBattle.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {
namespace {

class LaunchIsolationTest : public PlayedBattle {
protected:
    // The first wave of the first level, played by the same player on the same random draws.
    Outcome PlayTheFirstWave() {
        MarkBattleTutorialsDone(Rt().GetModule<Engine::Preferences>());
        Engine::StdRandomSource seeded(20261227);
        Engine::ScopedRandomSource random(seeded);
        EXPECT_TRUE(StartGame("Game"));
        ScriptedPlayer player(ScriptedPlayer::Strategy::Random, 5);
        return PlayUntil(player, [&] {
            Engine::Scene* scene = Rt().Scenes().ActiveScene();
            const auto* levels = scene ? scene->FindFirst<Managers::LevelManager>() : nullptr;
            return levels && levels->WaveIndex() >= 1;
        });
    }
};

// Nothing of one run's battles reaches the next launch's: the spawner's seeds, in particular,
// start from the first again, so the same play gives the same battle.
TEST_F(LaunchIsolationTest, ASecondLaunchPlaysTheSameBattleAsTheFirst) {
    const Outcome first = PlayTheFirstWave();
    Relaunch();
    const Outcome second = PlayTheFirstWave();
    ASSERT_EQ(first.waves, 1);
    EXPECT_EQ(second.waves, first.waves);
    EXPECT_EQ(second.wall, first.wall);
    EXPECT_EQ(second.seconds, first.seconds);
}

}  // namespace
}  // namespace Quillbarrow::Tests
