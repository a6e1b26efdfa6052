/*
 * Checks the in-game display components against fake services: health bar, wave, enemy, gem and
 * mana speed labels, the counting coin label, the wave banner and the end panels. Each test builds
 * a scene with the component under test, changes a value or raises an event on the service side,
 * and reads the resulting text, fill, alpha, scale or sounds. Values that must be there at
 * start-up are set before the scene is built. Animated displays are stepped by frames or seconds,
 * so their checks depend on the durations involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/Concretes/Controllers/HealthBarController.h"
#include "Scripts/Concretes/Controllers/WaveInfoPanelController.h"
#include "Scripts/Concretes/Controllers/WinLosePanelController.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"
#include "Scripts/Concretes/Uis/EnemyCountDisplay.h"
#include "Scripts/Concretes/Uis/GemDisplay.h"
#include "Scripts/Concretes/Uis/InGameCoinDisplay.h"
#include "Scripts/Concretes/Uis/InGameCoinDisplayWithAnimation.h"
#include "Scripts/Concretes/Uis/ManaSpeedDisplay.h"
#include "Scripts/Concretes/Uis/WaveDisplay.h"
#include "Tests/Scripts/TestSupport/UiSceneFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Enums::SoundName;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerHealthEvent;

Engine::Text& AddText(Engine::GameObject& parent, const char* name) {
    return parent.CreateChild(name).AddComponent<Engine::Text>();
}

// Sends the value over the static event bus, so a bar in the scene hears it without the test
// holding a reference to the bar.
void Health(float value) {
    PlayerHealthEvent event;
    event.CurrentHealth = value;
    EventBus<PlayerHealthEvent>::Raise(event);
}

class HealthBarTest : public UiSceneFixture {
protected:
    // May be called several times in one test. Each call points _fill and _text at the new bar, so
    // pointers kept from an earlier call should not be used.
    void BuildBar() {
        Build([this](Engine::Scene& scene) {
            auto& bar = scene.CreateObject("HealthBar");
            _fill = &bar.CreateChild("Fill").AddComponent<Engine::Image>();
            _text = &AddText(bar, "Text");
            bar.AddComponent<Controllers::HealthBarController>(
                Engine::Ref(_fill), std::vector<Engine::Ref<Engine::Text>>{Engine::Ref(_text)},
                [this](float max) { _wallSet.push_back(max); });
        });
        Frames(1);
    }

    Engine::Image* _fill = nullptr;
    Engine::Text* _text = nullptr;
    std::vector<float> _wallSet;
};

TEST_F(HealthBarTest, ShowsRoundedUpHealthAndSoundsEachShownDrop) {
    struct Step {
        float health;
        const char* text;
        float fill;
        int sounds;  // WallTakeDamage so far
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The text rounds up while the fill keeps the exact share: 0.4 shows as 1/100 with a fill of
    // 0.004. The sound follows the text, not the value. From 37.2 to 37.0 the label goes from 38
    // to 37 and sounds again; from 37.9 to 37.2 it stays at 38 and is silent.
    const Case cases[] = {
        {"a sliver", {{0.4f, "1/100", 0.004f, 1}}},
        {"a heal is silent", {{37.0f, "37/100", 0.37f, 1}, {50.0f, "50/100", 0.5f, 1}}},
        {"a drop across a whole number",
         {{37.2f, "38/100", 0.372f, 1}, {37.0f, "37/100", 0.37f, 2}}},
        {"a drop within one", {{37.9f, "38/100", 0.379f, 1}, {37.2f, "38/100", 0.372f, 1}}},
        {"below zero", {{-5.0f, "0/100", 0.0f, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case because the expected sound counts start from zero with a new bar.
        sound.played.clear();
        _wallSet.clear();
        BuildBar();
        EXPECT_EQ(_wallSet, std::vector<float>{100.0f});  // the wall gets its maximum once
        EXPECT_EQ(_text->GetText(), "100/100");
        EXPECT_FLOAT_EQ(_fill->FillAmount(), 1.0f);
        for (const Step& step : c.steps) {
            Health(step.health);
            EXPECT_EQ(_text->GetText(), step.text);
            EXPECT_NEAR(_fill->FillAmount(), step.fill, 1e-6);
            EXPECT_EQ(sound.Count(SoundName::WallTakeDamage), step.sounds);
        }
    }
}

TEST_F(HealthBarTest, AWallDownDeclaresTheLossOnceTheGamePlays) {
    struct Case {
        GameState whenDown;
        GameState then;  // the state set next; None: none
        GameState result;
    };
    // A fallen wall becomes a loss while the state is Start. During Pause the loss is held back
    // and follows when Start returns; Stop and Win are left as they are.
    const Case cases[] = {
        {GameState::Start, GameState::None, GameState::Lose},
        {GameState::Pause, GameState::None, GameState::Pause},
        {GameState::Pause, GameState::Start, GameState::Lose},  // a hit landing while paused
        {GameState::Stop, GameState::None, GameState::Stop},
        {GameState::Win, GameState::None, GameState::Win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Enums::ToString(c.whenDown)) + " then " +
                     std::string(Enums::ToString(c.then)));
        // The previous case may have ended in Lose or Win. The reset keeps the new bar from
        // starting in a finished game.
        game.state.SetValue(GameState::None);
        BuildBar();
        game.state.SetValue(c.whenDown);
        Health(0.0f);
        if (c.then != GameState::None) {
            game.state.SetValue(c.then);
        }
        EXPECT_EQ(game.state.Value(), c.result);
    }
    // A wall that still stands loses nothing when the game plays again.
    game.state.SetValue(GameState::None);
    BuildBar();
    game.state.SetValue(GameState::Pause);
    Health(10.0f);
    game.state.SetValue(GameState::Start);
    EXPECT_EQ(game.state.Value(), GameState::Start);
}

TEST_F(HealthBarTest, AMaximumOfZeroWarnsAndShowsAnEmptyBar) {
    // Set before the bar is built, since the bar takes its maximum when it starts.
    wallet.maxHealth = 0.0f;
    BuildBar();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "maximum health is 0"));
    // Zero divided by zero would give NaN, so the fill has to be chosen without that division.
    EXPECT_FALSE(std::isnan(_fill->FillAmount()));
    EXPECT_EQ(_fill->FillAmount(), 0.0f);
    EXPECT_EQ(_text->GetText(), "0/0");
}

TEST_F(UiSceneFixture, TheWaveCounterShowsTwoDigitsEach) {
    Engine::Text* text = nullptr;
    Build([&](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Wave");
        text = &object.AddComponent<Engine::Text>();
        object.AddComponent<Uis::WaveDisplay>();
    });
    // The first number is a wave index from zero and is shown plus one; the second is the total
    // and is shown as it is. Two digits are a minimum width: index 99 of 100 gives "100/100".
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{0, 5}, "01/05"}, {{9, 12}, "10/12"}, {{0, 1}, "01/01"}, {{99, 100}, "100/100"}};
    for (const auto& [wave, shown] : cases) {
        levels.waveUpdated.Invoke(wave.first, wave.second);
        EXPECT_EQ(text->GetText(), shown);
    }
}

TEST_F(UiSceneFixture, CountsAndSpeedsAreShownAsWholeNumbers) {
    Engine::Text* enemy = nullptr;
    Engine::Text* gem = nullptr;
    std::vector<Engine::Ref<Engine::Text>> speeds;
    // Set before the scene exists, so the label must read the current value at start and not wait
    // for a change.
    wallet.gem.SetValue(7);
    Build([&](Engine::Scene& scene) {
        auto& hud = scene.CreateObject("Hud");
        enemy = &AddText(hud, "Enemies");
        enemy->Owner().AddComponent<Uis::EnemyCountDisplay>();
        gem = &AddText(hud, "Gems");
        gem->Owner().AddComponent<Uis::GemDisplay>();
        speeds = {Engine::Ref(AddText(hud, "Speed A")), Engine::Ref(AddText(hud, "Speed B"))};
        hud.AddComponent<Uis::ManaSpeedDisplay>(speeds);
    });
    // Rounds to the nearest whole number, 2.6 to 3 and 4.4 to 4. Reading a different label each
    // time shows that both are written.
    player.manaSpeed.SetValue(2.6f);
    EXPECT_EQ(speeds[0]->GetText(), "3");
    player.manaSpeed.SetValue(4.4f);
    EXPECT_EQ(speeds[1]->GetText(), "4");

    EXPECT_EQ(gem->GetText(), "7");
    wallet.gem.SetValue(12);
    EXPECT_EQ(gem->GetText(), "12");

    enemies.count.SetValue(14);
    EXPECT_EQ(enemy->GetText(), "14");
    // A negative count is shown as 0.
    enemies.count.SetValue(-3);
    EXPECT_EQ(enemy->GetText(), "0");
    enemy->Owner().SetActive(false);
    enemies.count.SetValue(5);
    EXPECT_EQ(enemy->GetText(), "0");  // listens only while enabled
}

class CoinTest : public UiSceneFixture {
protected:
    void BuildCoins(const char* shown) {
        Build([&](Engine::Scene& scene) {
            auto& object = scene.CreateObject("Coins");
            _text = &object.AddComponent<Engine::Text>();
            _text->SetText(shown);
            object.AddComponent<Uis::InGameCoinDisplay>();
        });
    }
    // The texts shown frame by frame until the count settles.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (seen.empty() || seen.back() != _text->GetText()) {
                seen.push_back(_text->GetText());
            }
        }
        return seen;
    }
    Engine::Text* _text = nullptr;
};

TEST_F(CoinTest, ANewBalanceIsCountedToFromTheNumberShown) {
    wallet.inGame.SetValue(120);
    BuildCoins("coins");  // not a number: counts from 0
    // 40 frames are about 0.67 s, long enough for the count to finish.
    auto seen = Run(40);
    EXPECT_EQ(seen.back(), "120");
    // More than five different texts show that the number was counted up and did not jump to 120.
    EXPECT_GT(seen.size(), 5u);
    EXPECT_LT(std::stoi(seen.front()), 60);  // from 0

    wallet.inGame.SetValue(80);
    seen = Run(40);
    EXPECT_EQ(seen.back(), "80");
    for (std::size_t i = 2; i < seen.size(); ++i) {
        EXPECT_LE(std::stoi(seen[i]), std::stoi(seen[i - 1]));  // down, never up
    }

    // A newer balance mid-count starts from what is shown then.
    wallet.inGame.SetValue(200);
    // Stops part of the way, so the strict bounds below prove that a count is still running when
    // the next balance arrives.
    Frames(10);
    const int midway = std::stoi(_text->GetText());
    EXPECT_GT(midway, 80);
    EXPECT_LT(midway, 200);
    wallet.inGame.SetValue(100);
    seen = Run(40);
    EXPECT_EQ(seen.back(), "100");
}

TEST_F(CoinTest, ARisingBalancePunchesTheIconAndTheLastValueLandsWithIt) {
    Handlers::InGameCoinSpriteAnimationHandler* icon = nullptr;
    wallet.inGame.SetValue(80);
    Build([&](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Coins");
        _text = &object.AddComponent<Engine::Text>();
        icon =
            &object.CreateChild("Icon").AddComponent<Handlers::InGameCoinSpriteAnimationHandler>();
        object.AddComponent<Uis::InGameCoinDisplayWithAnimation>(_text, icon);
    });
    // Reads the scale anew at each call, so it can be used after every frame.
    const auto scale = [&] { return icon->Transform().LocalScale().x; };
    // Lets the first count to 80, and the punch that goes with it, finish. The two asserts then
    // fix the starting point for the rest.
    Run(50);
    ASSERT_EQ(_text->GetText(), "80");
    ASSERT_FLOAT_EQ(scale(), 1.0f);

    wallet.inGame.SetValue(120);
    // The dip is short, so the smallest scale over all frames is kept instead of testing one
    // chosen frame.
    float smallest = 1.0f;
    for (int i = 0; i < 33; ++i) {  // 0.55 s: the count is done, the punch is not
        Frames(1);
        smallest = std::min(smallest, scale());
    }
    EXPECT_LT(smallest, 0.9f);
    EXPECT_EQ(_text->GetText(), "120");
    // 43 frames in all, about 0.72 s: the icon is back at full size and the text has not moved on
    // from 120.
    Frames(10);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(_text->GetText(), "120");

    // A drop counts down without a punch; a drop that cuts a punch short restores the icon.
    wallet.inGame.SetValue(90);
    // Checked after every frame, since a punch could come and go between two distant checks.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_FLOAT_EQ(scale(), 1.0f) << "frame " << i;
    }
    EXPECT_EQ(_text->GetText(), "90");
    wallet.inGame.SetValue(150);
    // Six frames leave both the punch and the count unfinished. The label must already be above
    // 91, or the next balance would not be a drop from the number shown.
    Frames(6);
    ASSERT_LT(scale(), 1.0f);
    ASSERT_GT(std::stoi(_text->GetText()), 91);
    wallet.inGame.SetValue(91);  // below the number shown
    Frames(1);
    // One frame is enough, so the scale is restored at once and does not ease back.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    Run(40);
    EXPECT_EQ(_text->GetText(), "91");
}

// Passes by reaching its end: a count step that outlived the label would write to a destroyed
// text.
TEST_F(CoinTest, ADisplayGoneMidCountLeavesNothingBehind) {
    BuildCoins("0");
    wallet.inGame.SetValue(500);
    Frames(5);
    _text->Owner().Destroy();
    Frames(40);  // the count's steps would write to the destroyed text
    SUCCEED();
}

class BannerTest : public UiSceneFixture {
protected:
    void SetUp() override {
        Build([this](Engine::Scene& scene) {
            auto& banner = scene.CreateObject("Banner");
            _group = &banner.AddComponent<Engine::CanvasGroup>();
            // Starts hidden, so an alpha of 1 later can only come from the banner's own fade.
            _group->SetAlpha(0.0f);
            auto& handler = banner.AddComponent<Handlers::CanvasGroupHandler>(0.25f);
            _text = &AddText(banner, "Info");
            banner.AddComponent<Controllers::WaveInfoPanelController>(
                Engine::Ref<Handlers::CanvasGroupHandler>(handler), Engine::Ref(_text));
        });
    }
    Engine::CanvasGroup* _group = nullptr;
    Engine::Text* _text = nullptr;
};

TEST_F(BannerTest, ShowsTheWaveTextsForTwoSeconds) {
    // Start carries a wave index from zero and shows it plus one, while Stop carries the number of
    // the finished wave and shows it unchanged. So Stop with 1 and Start with 1 name waves 1 and
    // 2. Win keeps the old text, but the banner is still shown.
    const std::pair<std::pair<GameState, int>, const char*> cases[] = {
        {{GameState::Start, 0}, "Wave 1 Start"},
        {{GameState::Stop, 1}, "Wave 1 Completed"},
        {{GameState::Start, 1}, "Wave 2 Start"},
        {{GameState::Win, 7}, "Wave 2 Start"},  // other states leave the text
    };
    for (const auto& [value, shown] : cases) {
        levels.currentWaveValue.Invoke(value.first, value.second);
        EXPECT_EQ(_text->GetText(), shown);
        // Past the 0.25 s fade-in. The check 2 s later, at 2.5 s, expects the banner to have faded
        // out completely, which leaves the next row a clean start.
        Seconds(0.5);
        EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
        Seconds(2.0);
        EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
    }
}

TEST_F(BannerTest, ANewerBannerReplacesOneStillShowing) {
    levels.currentWaveValue.Invoke(GameState::Stop, 1);
    // The first banner is still up and would be gone by 2.5 s. The check one second from here
    // falls on that moment, so an ending left over from the first would show as a lower alpha. The
    // last check comes 2.5 s after the second banner began.
    Seconds(1.5);
    levels.currentWaveValue.Invoke(GameState::Start, 1);
    EXPECT_EQ(_text->GetText(), "Wave 2 Start");
    Seconds(1.0);  // past the first banner's end: the second still shows
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
}

TEST_F(UiSceneFixture, TheEndPanelsShowAtWinAndLose) {
    for (GameState end : {GameState::Win, GameState::Lose}) {
        SCOPED_TRACE(Enums::ToString(end));
        Engine::GameObject* win = nullptr;
        Engine::GameObject* lose = nullptr;
        Engine::GameObject* confetti = nullptr;
        Engine::CanvasGroup* group = nullptr;
        // Takes the state back from the previous round's Win, so the new panels start in a running
        // game and the end state arrives as a change.
        game.state.SetValue(GameState::Start);
        sound.played.clear();
        Build([&](Engine::Scene& scene) {
            auto& panels = scene.CreateObject("EndPanels");
            group = &panels.AddComponent<Engine::CanvasGroup>();
            group->SetAlpha(0.0f);
            auto& handler = panels.AddComponent<Handlers::CanvasGroupHandler>(0.25f);
            win = &panels.CreateChild("Win");
            lose = &panels.CreateChild("Lose");
            confetti = &win->CreateChild("Confetti");
            // The confetti is hidden on its own as well, so showing its parent is not enough; the
            // controller has to switch it on too.
            for (auto* hidden : {win, lose, confetti}) {
                hidden->SetActive(false);
            }
            panels.AddComponent<Controllers::WinLosePanelController>(
                Controllers::WinLosePanelController::Fields{handler, win, lose, confetti});
        });
        EXPECT_FALSE(win->ActiveSelf());
        game.state.SetValue(end);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        EXPECT_EQ(win->ActiveSelf(), end == GameState::Win);
        EXPECT_EQ(confetti->ActiveSelf(), end == GameState::Win);
        EXPECT_EQ(lose->ActiveSelf(), end == GameState::Lose);
        // Compares the whole list, so a second sound, or the sound of the other ending, would fail
        // too.
        EXPECT_EQ(sound.played,
                  std::vector<SoundName>{end == GameState::Win ? SoundName::Win : SoundName::Lose});
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
