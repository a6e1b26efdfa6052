#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/RandomSource.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/MenuManager.h"
#include "Scripts/Concretes/Managers/NavigationMenuPageButtonManager.h"
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"
#include "Tests/EndToEnd/Support/TutorialFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

// The tutorials from a fresh data directory, as the app assembles it, followed by tapping and
// dragging where their fingers point, through SDL's event queue.
class TutorialEndToEndTest : public TutorialFixture {
protected:
    GameState State() { return Find<Managers::GameManager>().GameState().Value(); }
    void Shot(const std::string& name) { SaveScreenshot(name + ".png"); }
};

TEST_F(TutorialEndToEndTest, AFirstBattleIsLedByTheFingerAndNotAgainAfterwards) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame("Game"));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    ASSERT_TRUE(WaitForFinger());
    Frames(70);  // the shop's slide
    Shot("tutorial-1-fight");
    auto& player = Find<Controllers::PlayerController>();

    // The fight button, where the finger points.
    TapAt(FingerTip());
    ASSERT_EQ(State(), GameState::Start);
    ASSERT_TRUE(WaitForFinger());
    Frames(70);  // the board comes back up
    const std::vector<Engine::Int2> path = FingerPath();
    ASSERT_GE(path.size(), 2u);
    Shot("tutorial-1-chain");
    Tutorials::Level1TutorialController* first = Pointing();
    PressAt(ScreenOfCell(path[0]));
    for (std::size_t i = 1; i < path.size(); ++i) {
        MoveTo(ScreenOfCell(path[i]));
    }
    EXPECT_EQ(player.SelectedCards().size(), path.size());
    ReleaseAt(ScreenOfCell(path.back()));
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(Pointing(), nullptr);

    // The next shop visit: an upgrade, then the fight.
    Frames(60);
    EndTheWave();
    ASSERT_EQ(State(), GameState::Stop);
    ASSERT_TRUE(WaitForFinger());
    Frames(70);
    Shot("tutorial-2-upgrade");
    Tutorials::Level1TutorialController* second = Pointing();
    ASSERT_NE(second, first);
    TapAt(FingerTip());
    ASSERT_TRUE(WaitForFinger());
    Shot("tutorial-2-fight");
    TapAt(FingerTip());
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_TRUE(second->IsDone());

    // The next launch reads both done flags from the disk: no tutorial starts.
    const Engine::Preferences onDisk(DataDirectory());
    for (const char* key : {"tutorial_battle_first_chain", "tutorial_battle_first_upgrade"}) {
        EXPECT_EQ(onDisk.GetString(key).value_or("<absent>"), R"({"IsDone":true})") << key;
    }
    Rt().Scenes().UnloadAll();
    ASSERT_TRUE(StartGame("Game"));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    Frames(130);
    EXPECT_EQ(Pointing(), nullptr);
    Shot("tutorial-next-launch");
}

TEST_F(TutorialEndToEndTest, AFirstLaunchIsLedThroughTheMenuIntoTheFirstBattleAndNotAgain) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(SceneName(), "Menu");
    auto& menu = Find<Managers::MenuManager>();
    const Managers::NavigationMenuPageButtonManager& row = *menu.NavigationMenuPageButtonManager();
    Uis::NavigationMenuPageButton& heroesTab = *row.SoldierNavigationButton();
    Uis::HeroCardUiController& firstHero = *menu.HeroCardUiManager()->TutorialHero();
    ASSERT_TRUE(heroesTab.IsLocked());

    // The authored steps, each pointed at with its target's own finger.
    const std::pair<const char*, Engine::GameObject*> steps[] = {
        {"tab-unlock", &heroesTab.FingerImage()->Owner()},
        {"hero-choice", firstHero.FingerImage()},
        {"battle-page", &row.BattleNavigationButton()->FingerImage()->Owner()},
        {"battle-button", &menu.BattlePage()->BattleButton()->FingerImage()->Owner()},
    };
    for (const auto& [step, finger] : steps) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(WaitForMenuFinger());
        ASSERT_EQ(MenuFinger(), finger);
        Frames(40);  // the page fades in
        Shot(std::string("menu-tutorial-") + step);
        EXPECT_EQ(TextUnderFinger(*finger), "") << "the finger covers text";
        TapAt(MenuFingerTarget());
        EXPECT_FALSE(finger->ActiveInHierarchy());
        if (finger == &heroesTab.FingerImage()->Owner()) {
            EXPECT_FALSE(heroesTab.IsLocked());
        } else if (finger == firstHero.FingerImage()) {
            EXPECT_TRUE(firstHero.IsSelected().Value()) << "the first hero stays chosen";
        }
    }
    EXPECT_EQ(Engine::Preferences(DataDirectory())
                  .GetString("tutorial_menu_first_hero")
                  .value_or("<absent>"),
              R"({"IsDone":true})");

    // The battle button led into the first battle, whose tutorial points at the fight button,
    // then at the first chain.
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    ASSERT_TRUE(WaitForFinger());
    Frames(70);  // the shop's slide
    TapAt(FingerTip());
    ASSERT_EQ(State(), GameState::Start);
    ASSERT_TRUE(WaitForFinger());
    Tutorials::Level1TutorialController* first = Pointing();
    Frames(70);  // the board comes back up
    const std::vector<Engine::Int2> path = FingerPath();
    ASSERT_GE(path.size(), 2u);
    PressAt(ScreenOfCell(path[0]));
    for (std::size_t i = 1; i < path.size(); ++i) {
        MoveTo(ScreenOfCell(path[i]));
    }
    ReleaseAt(ScreenOfCell(path.back()));
    ASSERT_TRUE(first->IsDone());
    const std::string firstKey = first->Key();

    // The next launch on the same data directory: the menu leads nowhere, the battle button
    // works at once, and the battle's next tutorial is the one that points.
    Relaunch();
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(SceneName(), "Menu");
    Frames(240);
    EXPECT_EQ(MenuFinger(), nullptr);
    Shot("menu-tutorial-next-launch");
    TapOn(Find<Uis::BattleNavigationButton>().Owner());
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    ASSERT_TRUE(WaitForFinger());
    EXPECT_NE(Pointing()->Key(), firstKey);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
