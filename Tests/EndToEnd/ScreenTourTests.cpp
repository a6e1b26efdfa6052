/*
 * Walks the running game from screen to screen and saves a picture at each stop. The battle test
 * is one continuous run: the shop must be open before the fight button is tapped, the wave must be
 * running before a chain is chosen, and the chain must still be held when it is pictured. Both
 * battle tests put a seeded random source in place before the game starts, so its draws come from
 * a fixed seed. Each test ends by requiring that no error was logged on the way.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/BattleFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

// Walks the screens a player meets, tapping through SDL's event queue, and saves each one
// (tools/screenshots collects them). Each step checks it reached its screen.
class ScreenTourTest : public BattleFixture {
protected:
    // The menu's tutorials are done too: the tour meets no finger.
    ScreenTourTest() { MarkMenuTutorialsDone(Rt().GetModule<Engine::Preferences>()); }
};

TEST_F(ScreenTourTest, TheMenuAndItsHeroPanel) {
    ASSERT_TRUE(StartGame());
    Frames(60);
    ASSERT_NE(Find("HeroPanel"), nullptr);
    SaveScreenshot("menu-heroes.png");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(ScreenTourTest, TheShopTheWaveAndAChainBeingDrawn) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame("Game"));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    Frames(70);
    ASSERT_TRUE(Find<Managers::ShopManager>().IsOpen());
    SaveScreenshot("battle-shop.png");

    TapOn(*Find("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    Frames(180);
    SaveScreenshot("battle-wave.png");

    // The chain is drawn by hand here, not with DrawChain, because the picture needs the pointer
    // still down with the cards selected.
    ScriptedPlayer greedy(ScriptedPlayer::Strategy::Greedy);
    auto& player = Find<Controllers::PlayerController>();
    const auto chain =
        greedy.NextChain(Find<Managers::GridManager>(), player.CurrentMana().Value());
    // One cell is pressed and the rest are dragged over, so a chain shorter than two would leave
    // the drag loop with nothing to do.
    ASSERT_GE(chain.size(), 2u);
    const auto& grid = Find<Managers::GridManager>();
    PressAt(ScreenPointOfWorld(grid.NodeAt(chain[0].x, chain[0].y)->Transform().Position()));
    for (std::size_t i = 1; i < chain.size(); ++i) {
        MoveTo(ScreenPointOfWorld(grid.NodeAt(chain[i].x, chain[i].y)->Transform().Position()));
    }
    Frames(8);
    // Equal sizes mean that the game accepted each cell the pointer crossed; this has to be read
    // before the release.
    EXPECT_EQ(player.SelectedCards().size(), chain.size());
    SaveScreenshot("battle-chain.png");
    ReleaseAt(
        ScreenPointOfWorld(grid.NodeAt(chain.back().x, chain.back().y)->Transform().Position()));
    Frames(30);
    SaveScreenshot("battle-pop.png");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
}

// A first launch's battle: the tutorial's first step over the shop.
class FirstBattleTourTest : public GameFixture {};

// Built on GameFixture because BattleFixture's constructor marks the battle tutorials done.
TEST_F(FirstBattleTourTest, TheTutorialsFirstStep) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame("Game"));
    auto* game = Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(RunUntil([&] { return game->GameState().Value() == GameState::Stop; }));
    Frames(120);
    SaveScreenshot("tutorial-first-step.png");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
