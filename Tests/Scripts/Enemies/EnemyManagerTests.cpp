/*
 * Follows enemies through EnemyManager from wave start to wave clear. HandleOnWaveUpdate sets the
 * number of enemies, CreateAndGetEnemyVisual lends a pooled view, and
 * StartDestroyAndSetEnemyVisual starts a flow that plays the death, sends coins, pays the reward
 * and lowers the count. When the count reaches 0, the game state moves to CheckWin a frame later.
 * The tests step a fake clock and check the order and timing of these steps, and what a pause, a
 * cleared battle or a destroyed manager does to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Concretes/Helpers/Events/EnemyCountUpdateEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Tests/Scripts/Enemies/EnemyManagerFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Controllers::EnemyVisualController;
using Enums::ColorName;
using Enums::EnemyType;
using Enums::GameState;
using Helpers::Events::EnemyCountUpdateEvent;

class EnemyManagerTests : public EnemyManagerFixture {
protected:
    // Registered before any scene is loaded, so counts also catches the 0 raised when the manager
    // is enabled.
    EnemyManagerTests() {
        _binding.Add<&EnemyManagerTests::OnCount>(*this);
        Helpers::Events::EventBus<EnemyCountUpdateEvent>::Register(_binding);
    }
    // Takes the handler off the bus before counts, which it writes to, is destroyed.
    ~EnemyManagerTests() override {
        Helpers::Events::EventBus<EnemyCountUpdateEvent>::Deregister(_binding);
    }
    void OnCount(EnemyCountUpdateEvent countEvent) { counts.push_back(countEvent.EnemyCount); }
    double Seconds() { return Rt().GetTime().TimeSinceStart(); }

    std::vector<int> counts;

private:
    Helpers::Events::EventBinding<EnemyCountUpdateEvent> _binding;
};

TEST_F(EnemyManagerTests, AKillPlaysItsDeathPaysItsRewardAndTheLastOneClearsTheWave) {
    LoadBattle();
    EXPECT_EQ(counts, (std::vector<int>{0})) << "the starting count is raised on enabling";
    Manager().HandleOnWaveUpdate(1);
    EnemyVisualController* view =
        Manager().CreateAndGetEnemyVisual(EnemyType::Skeleton, ColorName::Red);
    ASSERT_NE(view, nullptr);
    // A Skeleton pays 7 in blue, and red doubles it to 14.
    EXPECT_EQ(view->InGameCoin(), 14);
    view->SetNewPosition({1, 4, 0}, {0, 0});
    const double death = Seconds();
    Manager().StartDestroyAndSetEnemyVisual(view, false);
    EXPECT_EQ(view->State(), Enums::EnemyAnimationState::Dying);

    // Three is the fixed draw for coins per kill. It has nothing to do with the amount paid, which
    // stays at 14.
    FramesUntil([&] { return services.attractor.starts.size() == 3; });
    const double firstCoins = Seconds() - death;
    EXPECT_GE(firstCoins, 0.1);
    EXPECT_LT(firstCoins, 0.2);
    FramesUntil([&] { return services.wallet.coins.Value() != 0; });
    EXPECT_EQ(services.wallet.coins.Value(), 14) << "the colour's reward, whatever the coins";
    // The reward comes well after the coins set off: at least 1.25 s after the death, against 0.1
    // to 0.2 s.
    EXPECT_GE(Seconds() - death, 1.25);
    EXPECT_EQ(services.attractor.sounds,
              (std::vector<Enums::SoundName>{Enums::SoundName::InGameCoin}));
    EXPECT_FALSE(view->Owner().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(Manager().CurrentEnemyCount().Value(), 0);
    EXPECT_EQ(services.game.state.Value(), GameState::Start) << "CheckWin waits a frame";
    Frames(1);
    EXPECT_EQ(services.game.state.Value(), GameState::CheckWin);
    // Allows six frames of slack at 60 a second, so CheckWin must arrive before 1.25 + 0.1 = 1.35
    // s.
    EXPECT_LT(Seconds() - death, 1.25 + 6.0 / 60.0);
    // One entry for enabling, one for the wave of 1 and one for the death; a repeated report would
    // show up here.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 0}));
    // All coins start from where the enemy died.
    for (const Engine::Float3& start : services.attractor.starts) {
        EXPECT_EQ(start, services.attractor.starts.front());
    }
}

TEST_F(EnemyManagerTests, AStateSetInTheFrameOfTheLastKillIsNotOverwrittenByCheckWin) {
    for (const GameState later : {GameState::Lose, GameState::Pause, GameState::Menu}) {
        // The state outlives the scene, so the previous round's value must be undone before the
        // next battle loads.
        services.game.state = GameState::Start;
        LoadBattle();
        Manager().HandleOnWaveUpdate(1);
        Manager().StartDestroyAndSetEnemyVisual(
            Manager().CreateAndGetEnemyVisual(EnemyType::Orc, ColorName::Blue), false);
        // Stops in the very frame the count reaches 0, while CheckWin is still pending. Stepping
        // further would let it through before the other state is set.
        FramesUntil([&] { return Manager().CurrentEnemyCount().Value() == 0; });
        services.game.state = later;
        Frames(3);
        EXPECT_EQ(services.game.state.Value(), later) << Enums::ToString(later);
    }
}

TEST_F(EnemyManagerTests, EveryDeathCountsOnceAndAClearedBattleCountsNone) {
    struct Case {
        const char* name;
        bool withView;
        bool destroyImmediately;
        int countAfter;
        int coinsAfter;
    };
    // Each row starts from a wave of 2. An ordinary death lowers the count to 1 even with a null
    // view, but the reward comes from the view, so without one nothing is paid. An immediate clear
    // leaves the count at 2 and pays nothing.
    const Case cases[] = {
        {"a death with its view", true, false, 1, 5},
        {"a death whose view is missing", false, false, 1, 0},
        {"cleared with the battle", true, true, 2, 0},
        {"cleared, without a view", false, true, 2, 0},
    };
    for (const Case& c : cases) {
        // The wallet isn't reset by loading a battle, so coins from the row before would be added
        // to this one's.
        services.wallet.coins = 0;
        LoadBattle();
        Manager().HandleOnWaveUpdate(2);
        EnemyVisualController* view =
            c.withView ? Manager().CreateAndGetEnemyVisual(EnemyType::Orc, ColorName::Blue)
                       : nullptr;
        Manager().StartDestroyAndSetEnemyVisual(view, c.destroyImmediately);
        if (view && c.destroyImmediately) {
            EXPECT_FALSE(view->Owner().ActiveSelf()) << c.name << ": handed back at once";
        }
        // Two seconds at 60 frames a second, longer than a whole kill takes, so anything still to
        // be paid or counted would have shown.
        Frames(120);
        EXPECT_EQ(Manager().CurrentEnemyCount().Value(), c.countAfter) << c.name;
        EXPECT_EQ(services.wallet.coins.Value(), c.coinsAfter) << c.name;
        // One enemy is always left in the count, so no row may reach CheckWin.
        EXPECT_EQ(services.game.state.Value(), GameState::Start) << c.name;
    }
}

TEST_F(EnemyManagerTests, AnEmptyWaveIsClearedAtOnce) {
    LoadBattle();
    // The count is already 0 after loading, so clearing an empty wave can't depend on the value
    // changing.
    Manager().HandleOnWaveUpdate(0);
    Frames(2);
    EXPECT_EQ(services.game.state.Value(), GameState::CheckWin);
}

TEST_F(EnemyManagerTests, APauseHoldsTheCountButNotTheReward) {
    LoadBattle();
    Manager().HandleOnWaveUpdate(1);
    Manager().StartDestroyAndSetEnemyVisual(
        Manager().CreateAndGetEnemyVisual(EnemyType::Orc, ColorName::Blue), false);
    Frames(30);  // into the reward wait
    services.game.state = GameState::Pause;
    // Long enough for the reward wait to end while the game is still paused.
    Frames(120);
    EXPECT_EQ(services.wallet.coins.Value(), 5) << "the timed wait runs through a pause";
    EXPECT_EQ(Manager().CurrentEnemyCount().Value(), 1) << "the count waits for play";
    services.game.state = GameState::Start;
    Frames(3);
    EXPECT_EQ(Manager().CurrentEnemyCount().Value(), 0);
    EXPECT_EQ(services.game.state.Value(), GameState::CheckWin);
}

TEST_F(EnemyManagerTests, LeavingTheBattleMidKillHandsEveryViewBackAndEndsTheFlows) {
    LoadBattle();
    Manager().HandleOnWaveUpdate(3);
    std::vector<EnemyVisualController*> views;
    for (int i = 0; i < 3; ++i) {
        // Each enemy needs its own view, since all three are dying at the same time.
        views.push_back(Manager().CreateAndGetEnemyVisual(EnemyType::Orc, ColorName::Blue));
        Manager().StartDestroyAndSetEnemyVisual(views.back(), false);
    }
    Frames(20);
    // Makes sure the flows are still running; had they ended already, the checks after the
    // destruction would prove nothing.
    ASSERT_EQ(Manager().FlowsInFlight(), 3);
    ManagerObject()->Destroy();
    Frames(1);
    // Manager() must not be called from here on. The views can still be read, as only the
    // manager's object was destroyed.
    EXPECT_EQ(Managers::EnemyManager::Instance(), nullptr);
    for (EnemyVisualController* view : views) {
        EXPECT_FALSE(view->Owner().ActiveSelf());
    }
    Frames(120);
    EXPECT_EQ(services.wallet.coins.Value(), 0) << "nothing of the flows runs on";
}

TEST_F(EnemyManagerTests, NoCoinsFlyWithoutAnAttractorButTheRewardIsPaid) {
    // Has to come before LoadBattle(), which decides what gets bound.
    services.withAttractor = false;
    LoadBattle();
    Manager().HandleOnWaveUpdate(1);
    Manager().StartDestroyAndSetEnemyVisual(
        Manager().CreateAndGetEnemyVisual(EnemyType::Orc, ColorName::Blue), false);
    Frames(120);
    EXPECT_EQ(services.wallet.coins.Value(), 5);
    EXPECT_EQ(services.game.state.Value(), GameState::CheckWin);
}

TEST_F(EnemyManagerTests, AMissingKindOrColourFallsBackToTheFirstRowWithAWarning) {
    LoadBattle();
    Logs().Clear();
    // Both kind and colour exist here, so the exact row is used without a warning.
    EXPECT_EQ(Manager().GetCurrentEnemyStats(EnemyType::Skeleton, ColorName::Red).MaxHealth, 40);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(Manager().GetCurrentEnemyStats(EnemyType::Skeleton, ColorName::Green).MaxHealth, 20);
    // The two fallbacks are separate: a missing kind takes the first asset, Orc, but the colour is
    // still looked up in it, giving red's 40. A missing colour takes blue's 20.
    EXPECT_EQ(Manager().GetCurrentEnemyStats(EnemyType::Devil, ColorName::Red).MaxHealth, 40);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 2);
    EnemyVisualController* view =
        Manager().CreateAndGetEnemyVisual(EnemyType::Ice, ColorName::White);
    ASSERT_NE(view, nullptr);
    // Neither kind nor colour exists, so both fallbacks apply and give the blue Orc's 5 coins.
    EXPECT_EQ(view->InGameCoin(), 5);
}

}  // namespace
}  // namespace Quillbarrow::Tests
