/*
 * Starts the whole game from the menu, presses its buttons through the event queue and checks what
 * the player would then see: scenes, panels, cover alphas, texts and screen positions. Tests reach
 * a battle by the battle button and then set the game state or raise an event directly where
 * playing on to a win or a loss would take too long. Game state changes heard on the event bus are
 * kept in order, so a test can check the path taken as well as the state reached. Input and fades
 * need frames to take effect, so the frame counts between steps are part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Controllers/HealthBarController.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/MenuManager.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Helpers::Events::EventBus;

// The menu, the battle's HUD and their panels, played through SDL's event queue by a player who
// has finished the menu tutorial.
class MenuAndHudTest : public GameFixture {
protected:
    // The order matters: the tutorial flags are saved before the game starts, so the menu finds
    // them on its first load, and the binding is registered before it too, so states raised during
    // start-up are recorded as well.
    MenuAndHudTest() {
        MarkMenuTutorialsDone(Rt().GetModule<Engine::Preferences>());
        _states.Add<&MenuAndHudTest::OnState>(*this);
        EventBus<Helpers::Events::GameStateEvent>::Register(_states);
        EXPECT_TRUE(StartGame());
    }

    void OnState(Helpers::Events::GameStateEvent event) { _seen.push_back(event.GameState); }

    template <class T>
    T* FindComponent() {
        return Rt().Scenes().ActiveScene()->FindFirst<T>();
    }
    // Needs an active scene that holds a GameManager, because neither lookup is checked for null.
    GameState State() { return FindComponent<Managers::GameManager>()->GameState().Value(); }

    // The extra frame lets the queued tap be handled, so callers can check its result on the next
    // line.
    void Tap(const Engine::Button& button) {
        TapOn(button.Owner());
        Frames(1);
    }
    // Inactive and disabled buttons are passed over, so null also means "there but hidden", which
    // tests use to show that a panel is closed. Where several active buttons share a name the
    // first one found wins; use ButtonUnder to choose between them.
    Engine::Button* ButtonNamed(const std::string& name) {
        for (auto* button : Rt().Scenes().ActiveScene()->FindAll<Engine::Button>()) {
            if (button->Owner().Name() == name && button->IsActiveAndEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    // The active button of that name below the named object.
    Engine::Button* ButtonUnder(const std::string& parent, const std::string& name) {
        for (auto* button : Rt().Scenes().ActiveScene()->FindAll<Engine::Button>()) {
            // The walk starts at the parent, so the button may sit at any depth below the named
            // object but does not count as its own ancestor.
            for (auto* up = button->Owner().Parent(); up; up = up->Parent()) {
                if (up->Name() == parent && button->Owner().Name() == name &&
                    button->IsActiveAndEnabled()) {
                    return button;
                }
            }
        }
        return nullptr;
    }
    float AlphaOf(const std::string& name) {
        const Engine::GameObject* object = Find(name);
        const auto* group = object ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
        // Minus one stands for a missing object or group, so a misspelt name fails a check for a
        // fully transparent 0 instead of passing it.
        return group ? group->Alpha() : -1.0f;
    }
    bool RunUntilScene(const char* name) {
        return RunUntil([&] { return SceneName() == name; });
    }
    void Screenshot(const std::string& name) { SaveScreenshot(name + ".png"); }
    // Into a battle from the menu, by the battle button.
    void EnterBattle() {
        // The ASSERT macros return only from the function they stand in: a failure here ends
        // EnterBattle, and the calling test runs on.
        ASSERT_TRUE(RunUntil([&] { return FindComponent<Uis::BattleNavigationButton>(); }, 10));
        Frames(120);  // the cover lifts and the battle tab is chosen
        Engine::Button* battle = FindComponent<Uis::BattleNavigationButton>()->Button();
        ASSERT_NE(battle, nullptr);
        Tap(*battle);
        ASSERT_TRUE(RunUntilScene("Game"));
        Frames(150);  // the battle's cover lifts; the level starts
    }

    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _states;
    std::vector<GameState> _seen;
};

TEST_F(MenuAndHudTest, TheBattleButtonLeadsThroughTheLoadingCoverIntoABattleWithItsHud) {
    Frames(120);
    ASSERT_EQ(SceneName(), "Menu");
    Screenshot("menu");
    // This is the battle button, whatever the variable is called; the fading cover itself is
    // looked up below.
    auto* cover = ButtonNamed("BattleButton");
    ASSERT_NE(cover, nullptr);
    Tap(*cover);
    Frames(15);
    Engine::CanvasGroup* menuCover = nullptr;
    // Several canvas groups are in the scene, so they are matched by name; there is no early exit,
    // and the last one named Cover is kept.
    for (auto* group : Rt().Scenes().ActiveScene()->FindAll<Engine::CanvasGroup>()) {
        if (group->Owner().Name() == "Cover") {
            menuCover = group;
        }
    }
    ASSERT_NE(menuCover, nullptr);
    EXPECT_GT(menuCover->Alpha(), 0.2f);  // the cover falls on the press
    Screenshot("menu-cover");
    EXPECT_EQ(State(), GameState::Menu);  // the state waits a second
    ASSERT_TRUE(RunUntilScene("Loading"));
    Screenshot("loading");
    ASSERT_TRUE(RunUntilScene("Game"));
    Frames(150);
    ASSERT_NE(FindComponent<Controllers::HealthBarController>(), nullptr);
    EXPECT_NE(ButtonNamed("SettingsButton"), nullptr);
    Screenshot("battle");
    // Entering a battle must announce the Game state once over the whole way through the loading
    // scene; a second announcement would start its listeners twice.
    EXPECT_EQ(std::count(_seen.begin(), _seen.end(), GameState::Game), 1);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(MenuAndHudTest, TheSettingsPanelOpenedAndClosedTwiceMidWaveLetsTheWaveGoOn) {
    EnterBattle();
    // With the state at Start before the panel opens, closing it must restore Start. A pause that
    // fell back to a fixed state such as Game would fail here.
    FindComponent<Managers::GameManager>()->GameState().SetValue(
        GameState::Start);  // a wave under way
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(*ButtonNamed("SettingsButton"));
        EXPECT_EQ(State(), GameState::Pause);
        Frames(30);
        if (round == 0) {
            Screenshot("battle-settings");
        }
        Tap(*ButtonNamed("Close"));
        EXPECT_EQ(State(), GameState::Start);
        Frames(30);
    }
    // One Start set by hand plus a Pause and a Start for each of two rounds makes 1 + 2 * 2 = 5
    // events; earlier ones from loading are cut off. A doubled or missing event shifts the tail
    // and fails the comparison.
    const std::vector<GameState> tail(_seen.end() - 5, _seen.end());
    EXPECT_EQ(tail, (std::vector<GameState>{GameState::Start, GameState::Pause, GameState::Start,
                                            GameState::Pause, GameState::Start}));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(MenuAndHudTest, ALostBattleShowsTheLosePanelWhoseButtonsWork) {
    struct Case {
        const char* button;
        const char* scene;
    };
    // MENU comes first and ends in the menu, so the RETRY round can enter its battle from there
    // without a restart.
    for (const Case& c : {Case{"MENU", "Menu"}, Case{"RETRY", "Game"}}) {
        SCOPED_TRACE(c.button);
        if (SceneName() != "Menu") {
            ASSERT_TRUE(StartGame("Menu"));
        }
        EnterBattle();
        FindComponent<Managers::GameManager>()->GameState().SetValue(GameState::Start);
        Helpers::Events::PlayerHealthEvent fallen;
        fallen.CurrentHealth = 0.0f;
        // The state is checked right after the raise with no frame between, so the loss has to be
        // handled inside the event call itself.
        EventBus<Helpers::Events::PlayerHealthEvent>::Raise(fallen);  // the wall falls
        EXPECT_EQ(State(), GameState::Lose);
        Frames(40);
        Engine::Button* button = ButtonNamed(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInteractable());
        if (std::string(c.button) == "MENU") {
            Screenshot("battle-lost");
        }
        Tap(*button);
        // Waiting for Loading first is what gives the RETRY case its meaning: the active scene is
        // still Game when the button is tapped, so waiting for Game alone would succeed at once.
        ASSERT_TRUE(RunUntilScene("Loading"));
        ASSERT_TRUE(RunUntilScene(c.scene));
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(MenuAndHudTest, TheMenuServiceHoldsTheBattlePageTheTabsAndTheHeroPanel) {
    Frames(120);
    auto* menu = FindComponent<Managers::MenuManager>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->BattlePage(), nullptr);
    EXPECT_NE(menu->NavigationMenuPageButtonManager(), nullptr);
    ASSERT_NE(menu->HeroCardUiManager(), nullptr);
    // The service must hand out the very panel that stands in the scene, not another instance.
    EXPECT_EQ(menu->HeroCardUiManager(), FindComponent<Uis::HeroCardUiManager>());
}

// The screen rectangle of a UI element: left, bottom, right, top.
std::array<float, 4> ScreenBox(const Engine::GameObject& element) {
    // Corners 0 and 2 are opposite ones, bottom left and top right, which is enough for a
    // rectangle that is not rotated. The element must have a RectTransform.
    const auto corners = element.GetComponent<Engine::RectTransform>()->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST_F(MenuAndHudTest, TheTopStripsChipsSitApartOnScreenAndShowTheirValues) {
    EnterBattle();
    const char* names[] = {"Coins", "ManaSpeed", "Wave", "Enemies", "SettingsButton"};
    std::vector<std::array<float, 4>> boxes;
    for (const char* name : names) {
        const Engine::GameObject* chip = Find(name);
        ASSERT_NE(chip, nullptr) << name;
        boxes.push_back(ScreenBox(*chip));
        const auto& box = boxes.back();
        EXPECT_GE(box[0], 0.0f) << name;
        EXPECT_LE(box[2], 540.0f) << name;
        // The strip is the top 42 units of a screen 540 wide and 960 high, so a chip's bottom edge
        // may not go below 918.
        EXPECT_GE(box[1], 960.0f - 42.0f) << name << " leaves the top strip";
        EXPECT_LE(box[3], 960.0f) << name;
    }
    // The names are listed from left to right, so each chip is compared only with its right
    // neighbour; touching edges are allowed.
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        EXPECT_LE(boxes[i][2], boxes[i + 1][0]) << names[i] << " overlaps " << names[i + 1];
    }
    // The coin flights land on the icon at the coin chip's left end.
    auto* icon = FindComponent<Handlers::InGameCoinSpriteAnimationHandler>();
    ASSERT_NE(icon, nullptr);
    const auto iconBox = ScreenBox(icon->Owner());
    const float iconX = (iconBox[0] + iconBox[2]) * 0.5f;
    const float iconY = (iconBox[1] + iconBox[3]) * 0.5f;
    EXPECT_GT(iconX, boxes[0][0]);
    // The icon's centre must lie in the left half of the chip: for a chip from 10 to 110 it has to
    // be between 10 and 60.
    EXPECT_LT(iconX, (boxes[0][0] + boxes[0][2]) * 0.5f);
    EXPECT_GT(iconY, boxes[0][1]);
    EXPECT_LT(iconY, boxes[0][3]);

    auto& player = *FindComponent<Controllers::PlayerController>();
    const auto* speed = Find("ManaSpeed")->GetComponentInChildren<Engine::Text>();
    ASSERT_NE(speed, nullptr);
    // The chip shows the speed rounded to a whole number, halves away from zero, so 2.5 reads as
    // 3.
    EXPECT_EQ(speed->GetText(),
              std::to_string(static_cast<int>(std::lround(player.CurrentManaSpeed().Value()))));
}

TEST_F(MenuAndHudTest, TheMenuSettingsPanelAndTheNewChapterNoticeOpenAndClose) {
    Frames(120);
    Tap(*ButtonNamed("SettingsButton"));
    Frames(30);
    EXPECT_FLOAT_EQ(AlphaOf("SettingsPanel"), 1.0f);
    Screenshot("menu-settings");
    // Searched below its panel because the new chapter notice has a button named Close as well.
    Tap(*ButtonUnder("SettingsPanel", "Close"));
    Frames(30);
    EXPECT_FLOAT_EQ(AlphaOf("SettingsPanel"), 0.0f);

    // The first level of the second chapter, never announced.
    Rt().GetModule<Engine::Preferences>().SetString(
        Helpers::ConstHelper::ChapterLevelKey,
        R"({"ChapterCount":1,"EndlessChapterCount":1,"LevelCount":0})");
    // The progress is saved before this start, so the freshly loaded menu finds a chapter it has
    // not announced yet.
    ASSERT_TRUE(StartGame("Menu"));
    Frames(60);
    EXPECT_FLOAT_EQ(AlphaOf("NewChapterNotice"), 1.0f);
    Engine::Button* close = ButtonUnder("NewChapterNotice", "Close");
    ASSERT_NE(close, nullptr);
    // The notice cannot be dismissed at first: its button is still locked 60 frames after the
    // start and must be open by frame 240.
    EXPECT_FALSE(close->Interactable());
    Frames(60);  // the cover lifts
    Screenshot("menu-new-chapter");
    Frames(120);
    ASSERT_TRUE(close->Interactable());
    Tap(*close);
    Frames(30);
    EXPECT_FLOAT_EQ(AlphaOf("NewChapterNotice"), 0.0f);
    Tap(*ButtonNamed("BattleButton"));  // the menu takes taps again
    EXPECT_TRUE(RunUntilScene("Game"));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(MenuAndHudTest, AWonBattleShowsTheWinPanelWhoseButtonLeadsToTheMenu) {
    EnterBattle();
    // Setting the state directly skips the waves; the win panel has to react to the state change
    // alone.
    FindComponent<Managers::GameManager>()->GameState().SetValue(GameState::Win);
    Frames(40);
    Screenshot("battle-won");
    Engine::Button* next = ButtonNamed("CONTINUE");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsInteractable());
    EXPECT_EQ(ButtonNamed("RETRY"), nullptr) << "the lose panel stays hidden";
    Tap(*next);
    ASSERT_TRUE(RunUntilScene("Loading"));
    ASSERT_TRUE(RunUntilScene("Menu"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
