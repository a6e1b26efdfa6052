#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/GameFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Strategy = ScriptedPlayer::Strategy;

constexpr int FramesPerSecond = 60;

int CountFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : fallback;
}

// The process's resident memory in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

const char* Name(GameState state) {
    switch (state) {
        case GameState::Win:
            return "win";
        case GameState::Lose:
            return "lose";
        default:
            return "unfinished";
    }
}

// Seconds of play a battle may last before it is left for the menu ($QB_SOAK_SECONDS; the
// short CI run plays a little of each).
int MaxLevelFrames() {
    return CountFromEnvironment("QB_SOAK_SECONDS", 900) * FramesPerSecond;
}

bool IsOver(GameState state) {
    return state == GameState::Win || state == GameState::Lose;
}

// Many battles in one process, entered from the menu and left through the end panels, with the
// scripted player drawing through SDL's event queue; every frame is drawn, so the memory held
// is what a player's game holds. Not part of the suite: tools/soak runs it.
class Soak : public GameFixture {
protected:
    explicit Soak(App::RuntimeBackends::Render render = App::RuntimeBackends::Render::Offscreen)
        : GameFixture([](const std::filesystem::path&) {}, {}, render) {
        MarkAllTutorialsDone(Rt().GetModule<Engine::Preferences>());
    }

    template <class T>
    T* Get() {
        Engine::Scene* scene = Rt().Scenes().ActiveScene();
        return scene ? scene->FindFirst<T>() : nullptr;
    }
    GameState State() {
        auto* game = Get<Managers::GameManager>();
        return game ? game->GameState().Value() : GameState::None;
    }
    Engine::Button* ButtonNamed(const std::string& name) {
        for (auto* button : Rt().Scenes().ActiveScene()->FindAll<Engine::Button>()) {
            if (button->Owner().Name() == name && button->IsActiveAndEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    void Tap(const std::string& button) {
        Engine::Button* found = ButtonNamed(button);
        ASSERT_NE(found, nullptr) << button;
        TapOn(found->Owner());
        Frames(1);
    }

    // A finished chapter opens a notice over the menu, whose close button wakes after a delay.
    void CloseChapterNotice() {
        Engine::GameObject* notice = Find("NewChapterNotice");
        const auto* group = notice ? notice->GetComponent<Engine::CanvasGroup>() : nullptr;
        if (!group || group->Alpha() <= 0.0f) {
            return;
        }
        Engine::Button* close = nullptr;
        for (auto* button : notice->GetComponentsInChildren<Engine::Button>()) {
            close = button->Owner().Name() == "Close" ? button : close;
        }
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(RunUntil([&] { return close->Interactable(); }, 5 * FramesPerSecond));
        TapOn(close->Owner());
        Frames(30);  // the notice fades out
    }

    void EnterBattle() {
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Menu"; }));
        ASSERT_TRUE(RunUntil([&] { return Get<Uis::BattleNavigationButton>(); }, 10));
        Frames(120);  // the cover lifts
        CloseChapterNotice();
        TapOn(Get<Uis::BattleNavigationButton>()->Button()->Owner());
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }));
    }

    // Plays until the battle is won or lost, or the frame limit; settingsAt opens and closes the
    // settings panel once that many frames into the first wave.
    GameState PlayOut(ScriptedPlayer& player, int frameLimit, int settingsAt = -1) {
        int frames = 0;
        int inWave = 0;
        while (frames < frameLimit) {
            const GameState state = State();
            if (state == GameState::Win || state == GameState::Lose) {
                return state;
            }
            auto* shop = Get<Managers::ShopManager>();
            if (state == GameState::Stop && shop && shop->IsOpen()) {
                Frames(70);  // the panel's slide
                frames += 70;
                TapOn(*Find("FightButton"));
                continue;
            }
            if (state == GameState::Start && settingsAt >= 0 && inWave >= settingsAt) {
                settingsAt = -1;
                Tap("SettingsButton");
                Frames(30);
                Tap("Close");
                continue;
            }
            if (state == GameState::Start) {
                const auto chain =
                    player.NextChain(*Get<Managers::GridManager>(),
                                     Get<Controllers::PlayerController>()->CurrentMana().Value());
                if (!chain.empty() && DrawChain(chain)) {
                    frames += static_cast<int>(chain.size()) + 1;
                    inWave += static_cast<int>(chain.size()) + 1;
                    continue;
                }
            }
            Frames(10);
            frames += 10;
            inWave += state == GameState::Start ? 10 : 0;
        }
        return State();
    }

    // Back to the menu from an end panel, or straight from a battle cut short.
    void LeaveBy(GameState end) {
        if (IsOver(end)) {
            Frames(60);  // the end panel fades in
            Tap(end == GameState::Win ? "CONTINUE" : "MENU");
        } else {
            Rt().Scenes().LoadSceneAsync("Menu");
        }
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "Menu"; }));
    }
};

// Twenty battles in a row: played out by the greedy player and by the idle one (who never
// wins), left mid-wave for the menu, and played with the settings panel opened mid-wave. Resident
// memory after each return to the menu stays within 5 MB of where the first round of four left it.
TEST_F(Soak, DISABLED_BattlesInARow) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    const int battles = CountFromEnvironment("QB_SOAK_BATTLES", 20);
    constexpr int WarmUp = 4;
    ASSERT_TRUE(StartGame());
    std::vector<double> resident;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    for (int i = 0; i < battles; ++i) {
        SCOPED_TRACE(i);
        EnterBattle();
        const char* kind = "";
        switch (i % 4) {
            case 0: {
                kind = "greedy";
                ScriptedPlayer player(Strategy::Greedy, i + 1);
                LeaveBy(PlayOut(player, MaxLevelFrames()));
                break;
            }
            case 1: {
                kind = "idle";
                ScriptedPlayer player(Strategy::Idle);
                const GameState end = PlayOut(player, MaxLevelFrames());
                EXPECT_NE(end, GameState::Win);
                LeaveBy(end);
                break;
            }
            case 2: {
                kind = "left mid-wave";
                ScriptedPlayer player(Strategy::Random, i + 1);
                PlayOut(player, std::min(40 * FramesPerSecond, MaxLevelFrames()));
                ASSERT_EQ(State(), GameState::Start);
                LeaveBy(GameState::Start);
                break;
            }
            default: {
                kind = "settings mid-wave";
                ScriptedPlayer player(Strategy::Random, i + 1);
                LeaveBy(PlayOut(player, MaxLevelFrames(), 5 * FramesPerSecond));
                break;
            }
        }
        resident.push_back(ResidentMegabytes());
        std::printf("battle %2d  %-18s resident %6.1f MB\n", i + 1, kind, resident.back());
    }
    if (battles > WarmUp) {
        const double settled = resident[WarmUp - 1];
        for (int i = WarmUp; i < battles; ++i) {
            EXPECT_NEAR(resident[i], settled, 5.0) << "battle " << i + 1;
        }
    }
}

// Whole levels one after another by the greedy and the random player, from the menu to an end
// panel and back, each timed on the wall clock. $QB_SOAK_FIRST numbers the first of them, so
// that several processes can share a run between them.
// Whole levels, where the game's logic is the point: frames are kept as draw lists (nothing is
// rasterized), so a level takes about a second.
class SoakLevels : public Soak {
protected:
    SoakLevels() : Soak(App::RuntimeBackends::Render::DrawListOnly) {}
};

TEST_F(SoakLevels, DISABLED_ScriptedLevels) {
    const int first = CountFromEnvironment("QB_SOAK_FIRST", 0);
    Engine::StdRandomSource seeded(7 + first);
    Engine::ScopedRandomSource random(seeded);
    const int levels = CountFromEnvironment("QB_SOAK_LEVELS", 100);
    ASSERT_TRUE(StartGame());
    std::vector<double> wallMs;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as it is played
    for (int i = first; i < first + levels; ++i) {
        SCOPED_TRACE(i);
        EnterBattle();
        ScriptedPlayer player(i % 2 ? Strategy::Random : Strategy::Greedy, i + 1);
        const auto start = std::chrono::steady_clock::now();
        const GameState end = PlayOut(player, MaxLevelFrames());
        wallMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        std::printf("level %3d  %-6s %-4s %8.1f ms wall  resident %6.1f MB\n", i + 1,
                    i % 2 ? "random" : "greedy", Name(end), wallMs.back(), ResidentMegabytes());
        LeaveBy(end);
    }
    std::sort(wallMs.begin(), wallMs.end());
    std::printf("levels %d  median %.1f ms  worst %.1f ms wall\n", levels,
                wallMs[wallMs.size() / 2], wallMs.back());
}

}  // namespace
}  // namespace Quillbarrow::Tests
