#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/PlayedBattle.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Helpers::Events::EventBus;
using Strategy = ScriptedPlayer::Strategy;

// The whole game from a fresh data directory, as the app assembles it, every touch through SDL's
// event queue, as a player who finished the tutorials: the menu, the battle button, the loading
// cover, the battle played to its end by a scripted player, the end panel and back to the menu.
class WholeGameTest : public PlayedBattle {
protected:
    WholeGameTest() : PlayedBattle(App::RuntimeBackends::Render::Offscreen) {
        _states.Add<&WholeGameTest::OnState>(*this);
        EventBus<Helpers::Events::GameStateEvent>::Register(_states);
        MarkAllTutorialsDone(Rt().GetModule<Engine::Preferences>());
    }
    ~WholeGameTest() override { EventBus<Helpers::Events::GameStateEvent>::Deregister(_states); }

    void OnState(Helpers::Events::GameStateEvent event) { seen.push_back(event.GameState); }

    template <class T>
    T* Component() {
        Engine::Scene* scene = Rt().Scenes().ActiveScene();
        return scene ? scene->FindFirst<T>() : nullptr;
    }
    Engine::Button* ActiveButton(const std::string& name) {
        for (auto* button : Rt().Scenes().ActiveScene()->FindAll<Engine::Button>()) {
            if (button->Owner().Name() == name && button->IsActiveAndEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    std::string TextStartingWith(const std::string& start) {
        for (auto* text : Rt().Scenes().ActiveScene()->FindAll<Engine::Text>()) {
            if (text->GetText().rfind(start, 0) == 0) {
                return text->GetText();
            }
        }
        return {};
    }
    // From the menu, by the battle button, through the loading cover into the battle.
    void EnterBattle() {
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Menu"; }));
        Frames(120);  // the menu's cover lifts
        auto* battle = Component<Uis::BattleNavigationButton>();
        ASSERT_NE(battle, nullptr);
        TapOn(battle->Button()->Owner());
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Loading"; }));
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }));
    }
    // The end panel's button (by its label) back to the menu.
    void LeaveBy(const char* panel, const char* label) {
        Frames(60);  // the panel fades in
        Engine::GameObject* shown = Find(panel);
        ASSERT_TRUE(shown && shown->ActiveInHierarchy()) << panel;
        Engine::Button* button = ActiveButton(label);
        ASSERT_NE(button, nullptr) << panel;
        TapOn(button->Owner());
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Loading"; }));
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Menu"; }));
        Frames(120);  // the chapter texts are written a second in
    }
    std::optional<std::string> SavedProgress() {
        return Rt().GetModule<Engine::Preferences>().GetString(
            std::string(Helpers::ConstHelper::ChapterLevelKey));
    }

    std::vector<GameState> seen;

private:
    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _states;
};

TEST_F(WholeGameTest, TheFirstLaunchWinsItsBattleAndTheNextLaunchOpensOnTheNextLevel) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame());
    EnterBattle();
    ScriptedPlayer greedy(Strategy::Greedy, 11);
    auto* levels = Component<Managers::LevelManager>();
    ASSERT_NE(levels, nullptr);
    PlayUntil(greedy, [&] { return levels->WaveIndex() >= 1 && State() == GameState::Start; });
    PlayUntil(
        greedy, [] { return false; }, 8);
    SaveScreenshot("battle-mid-wave.png");
    const Outcome outcome = PlayBattle(greedy);
    ASSERT_EQ(outcome.end, GameState::Win) << "wall " << outcome.wall;
    EXPECT_EQ(outcome.waves, outcome.waveCount);
    EXPECT_GT(outcome.wall, 0.0f);
    // Every wave was bought for in the shop (Stop) and fought (Start).
    EXPECT_EQ(std::count(seen.begin(), seen.end(), GameState::Stop), outcome.waveCount);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), GameState::Start), outcome.waveCount);
    Frames(60);
    SaveScreenshot("battle-won.png");
    LeaveBy("WinPanel", "CONTINUE");
    EXPECT_EQ(TextStartingWith("STATE "), "STATE 2/3");
    ASSERT_TRUE(SavedProgress().has_value());

    Relaunch();
    ASSERT_TRUE(StartGame());
    Frames(120);
    EXPECT_EQ(TextStartingWith("STATE "), "STATE 2/3");
    EnterBattle();
    auto* next = Component<Managers::LevelManager>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->CurrentLevel(), next->CurrentChapter()->GetLevelByIndex(1));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(WholeGameTest, ALostBattleLeavesTheProgressAsItWas) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame());
    EnterBattle();
    ScriptedPlayer idle(Strategy::Idle);
    const Outcome outcome = PlayBattle(idle);
    ASSERT_EQ(outcome.end, GameState::Lose);
    EXPECT_LE(outcome.wall, 0.0f);
    Frames(60);
    SaveScreenshot("battle-lost.png");
    LeaveBy("LosePanel", "MENU");
    EXPECT_FALSE(SavedProgress().has_value());
    EXPECT_EQ(TextStartingWith("STATE "), "STATE 1/3");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

// The settings panel opened and closed where a player might: twice in a row in the shop, in the
// middle of a chain, and as a wave ends. Each time the battle goes on, and it is won.
TEST_F(WholeGameTest, TheSettingsPanelAtAwkwardMomentsNeverLeavesTheBattlePaused) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame());
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    Frames(70);  // the shop's slide
    // The panel takes input once it has faded in.
    constexpr int PanelFadeFrames = 20;
    const auto settings = [&] {
        TapOn(*Find("SettingsButton"));
        Frames(PanelFadeFrames);
    };
    const auto close = [&] {
        Engine::Button* button = ActiveButton("Close");
        ASSERT_NE(button, nullptr);
        TapOn(button->Owner());
        Frames(1);
    };

    // Twice in a row in the shop, opened again as soon as it has faded out.
    for (int round = 0; round < 2; ++round) {
        settings();
        EXPECT_EQ(State(), GameState::Pause);
        close();
        EXPECT_EQ(State(), GameState::Stop);
        Frames(PanelFadeFrames);
    }
    ASSERT_TRUE(Component<Managers::ShopManager>()->IsOpen());
    TapOn(*Find("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    Frames(90);

    // In the middle of a chain: released, its cards still popping and falling.
    ScriptedPlayer greedy(Strategy::Greedy, 11);
    auto* grid = Component<Managers::GridManager>();
    auto* hand = Component<Controllers::PlayerController>();
    ASSERT_TRUE(
        RunUntil([&] { return greedy.NextChain(*grid, hand->CurrentMana().Value()).size() >= 2; }));
    const auto chain = greedy.NextChain(*grid, hand->CurrentMana().Value());
    const auto at = [&](Engine::Int2 cell) {
        return ScreenPointOfWorld(grid->NodeAt(cell.x, cell.y)->Transform().Position());
    };
    PressAt(at(chain[0]));
    MoveTo(at(chain[1]));
    ReleaseAt(at(chain[1]));
    const auto busyCards = [&] {
        int busy = 0;
        for (const Engine::Int2 cell : chain) {
            const auto* card = grid->NodeAt(cell.x, cell.y)->CurrentCard();
            busy += card && card->IsBusy() ? 1 : 0;
        }
        return busy;
    };
    EXPECT_GT(busyCards(), 0) << "popping";
    settings();
    EXPECT_EQ(State(), GameState::Pause);
    Frames(30);
    SaveScreenshot("battle-settings-mid-chain.png");
    close();
    EXPECT_EQ(State(), GameState::Start);
    ASSERT_TRUE(RunUntil([&] { return busyCards() == 0; })) << "the pops and the fall end";
    ASSERT_TRUE(RunUntil([&] {
        return greedy.NextChain(*grid, hand->CurrentMana().Value()).size() >= 2;
    })) << "the board plays on";

    // As the wave ends: the panel opens on the frame the last enemy of the wave dies.
    auto* enemies = Component<Managers::EnemyManager>();
    PlayUntil(greedy, [&] { return enemies->CurrentEnemyCount().Value() <= 0; });
    settings();
    Frames(40);
    close();
    Frames(90);
    EXPECT_EQ(State(), GameState::Stop) << "the wave is over: the shop";
    EXPECT_TRUE(Component<Managers::ShopManager>()->IsOpen());

    const Outcome outcome = PlayBattle(greedy);
    EXPECT_EQ(outcome.end, GameState::Win);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
