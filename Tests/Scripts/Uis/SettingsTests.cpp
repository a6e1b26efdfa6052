/*
 * Covers the sound and haptic switches and the two settings panels, by clicking real button
 * components or raising events and then stepping the fake clock. For a switch, saving and applying
 * are separate moments: the record is written on the click, while the mixer level or haptics flag
 * changes when the knob's slide ends, about a second later. For the battle panel the shared game
 * state is what counts: opening may pause it, and closing may give back only a state that the
 * panel itself paused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Haptics/Haptics.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/Concretes/Controllers/InGameSettingsPanelController.h"
#include "Scripts/Concretes/Controllers/InMenuSettingsPanelController.h"
#include "Scripts/Concretes/Helpers/Events/CloseMenuSettingsButtonEvent.h"
#include "Scripts/Concretes/Helpers/Events/OpenMenuSettingsButtonEvent.h"
#include "Scripts/Concretes/Uis/HapticToggleButton.h"
#include "Scripts/Concretes/Uis/SettingsOpenButton.h"
#include "Scripts/Concretes/Uis/SoundToggleButton.h"
#include "Tests/Scripts/TestSupport/UiSceneFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Enums::SoundName;
using Helpers::Events::EventBus;

// The haptics flag is set through static calls and so outlives a single test. It is switched on
// before and after each one, so that a test which turns it off does not affect the next.
class ToggleTest : public UiSceneFixture {
protected:
    void SetUp() override {
        Engine::Haptics::SetEnabled(true);
        _audio->Mixer().SetFloat(Engine::AudioMixer::MasterVolume, 0.0f);
    }
    void TearDown() override { Engine::Haptics::SetEnabled(true); }

    // The build function captures only this and writes to members. Tests call it several times,
    // and when an earlier function is run again it still fills pointers that the current test
    // reads.
    void BuildToggles() {
        Build([this](Engine::Scene& scene) {
            _sound = &AddToggle<Uis::SoundToggleButton>(scene, "Sound", _soundKnob);
            _haptic = &AddToggle<Uis::HapticToggleButton>(scene, "Haptic", _hapticKnob);
        });
    }

    // Builds one switch with its button, knob and background. The knob parameter is a reference to
    // a pointer, so the caller's member is set to the knob of the newest scene.
    template <class T>
    T& AddToggle(Engine::Scene& scene, const char* name, Engine::RectTransform*& knob) {
        auto& object = scene.CreateObject(name);
        object.AddComponent<Engine::RectTransform>();
        auto& button = object.AddComponent<Engine::Button>();
        knob = &object.CreateChild("Knob").AddComponent<Engine::RectTransform>();
        Abstracts::Uis::ToggleButton::Fields fields;
        fields.knob = knob;
        fields.backgroundImage = &object.AddComponent<Engine::Image>();
        fields.offColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        auto& toggle = object.AddComponent<T>(fields);
        toggle.SetButton(button);
        return toggle;
    }

    Uis::SoundToggleButton* _sound = nullptr;
    Uis::HapticToggleButton* _haptic = nullptr;
    Engine::RectTransform* _soundKnob = nullptr;
    Engine::RectTransform* _hapticKnob = nullptr;
};

// The checks at 0.9 and 1.1 seconds sit on either side of the end of the first slide. Loading must
// not write either, so a damaged sound record is still stored unchanged afterwards.
TEST_F(ToggleTest, SavedPositionsApplyOnceTheFirstSlideEnds) {
    struct Case {
        const char* soundRecord;  // null: no key
        const char* hapticRecord;
        float decibels;
        bool haptics;
        float soundKnobX;
    };
    // A knob at 30 means on and at -30 means off. The third case mixes the two switches to show
    // that each one follows its own record.
    const Case cases[] = {
        {nullptr, nullptr, 0.0f, true, 30.0f},  // first launch: both on
        {R"({"IsOn":false})", R"({"IsOn":false})", -80.0f, false, -30.0f},
        {R"({"IsOn":true})", R"({"IsOn":false})", 0.0f, false, 30.0f},
        {"not json", nullptr, 0.0f, true, 30.0f},  // damaged: on, with a warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soundRecord ? c.soundRecord : "none");
        // Removes what the previous case stored, since a null record has to mean that the key is
        // absent.
        Store().DeleteKey("soundkey");
        Store().DeleteKey("haptickey");
        if (c.soundRecord) {
            Store().SetString("soundkey", c.soundRecord);
        }
        if (c.hapticRecord) {
            Store().SetString("haptickey", c.hapticRecord);
        }
        // The opposite of what is expected, so only the switches can bring it about.
        _audio->Mixer().SetFloat(Engine::AudioMixer::MasterVolume,
                                 c.decibels == 0.0f ? -80.f : 0.f);
        // For the second case this gives a level of 0 and haptics on, while -80 and off are
        // expected. Without the opposite start, a switch that did nothing could pass.
        Engine::Haptics::SetEnabled(!c.haptics);
        BuildToggles();
        Seconds(0.9);
        EXPECT_NE(MasterDecibels(), c.decibels);  // the setting waits for the slide
        Seconds(0.2);
        EXPECT_EQ(MasterDecibels(), c.decibels);
        EXPECT_EQ(Engine::Haptics::IsEnabled(), c.haptics);
        EXPECT_FLOAT_EQ(_soundKnob->AnchoredPosition().x, c.soundKnobX);
        EXPECT_EQ(Stored("soundkey"), c.soundRecord ? c.soundRecord : "<absent>");  // no save
    }
}

TEST_F(ToggleTest, AClickSavesAtOnceAndAppliesWhenItsSlideEnds) {
    BuildToggles();
    Seconds(1.1);
    // The rest of the test relies on the switch being on and settled; from any other start the
    // click would lead elsewhere.
    ASSERT_EQ(MasterDecibels(), 0.0f);

    _sound->GetButton()->Click();
    EXPECT_EQ(Stored("soundkey"), R"({"IsOn":false})");
    // Checked before any frame runs, so the record must have reached the disk within the click
    // itself.
    EXPECT_EQ(StoredOnDisk("soundkey"), R"({"IsOn":false})");
    // Halfway through the slide the old level still holds and the knob has not yet reached its
    // end.
    Seconds(0.5);
    EXPECT_EQ(MasterDecibels(), 0.0f);
    EXPECT_GT(_soundKnob->AnchoredPosition().x, -30.0f);
    Seconds(0.6);
    EXPECT_EQ(MasterDecibels(), -80.0f);
    EXPECT_FLOAT_EQ(_soundKnob->AnchoredPosition().x, -30.0f);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());  // the other switch is untouched
    EXPECT_TRUE(sound.played.empty());          // the switches make no click sound

    _haptic->GetButton()->Click();
    EXPECT_EQ(Stored("haptickey"), R"({"IsOn":false})");
    Seconds(1.1);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
}

// Clicks at the given seconds after the scene starts, then the slide settles: the last click
// wins, whether it lands in the first slide or in a later one.
TEST_F(ToggleTest, TheLastClickWins) {
    struct Case {
        std::vector<double> clicks;
        bool on;
    };
    // With no record the switch starts on, so an odd number of clicks ends off and an even number
    // ends on.
    const Case cases[] = {
        {{0.5}, false},            // during the first slide
        {{0.5, 0.8}, true},        // twice during the first slide
        {{1.5, 1.8}, true},        // twice during a later slide
        {{1.5, 1.8, 2.1}, false},  // three times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.size());
        Store().DeleteKey("soundkey");
        // Starting at -80 makes a first slide that wrongly applies "on" visible. With one click at
        // 0.5 the level must stay at -80 throughout, so no change is counted.
        _audio->Mixer().SetFloat(Engine::AudioMixer::MasterVolume, -80.0f);
        BuildToggles();
        double now = 0.0;
        for (double at : c.clicks) {
            // Click times are absolute, so only the gap is stepped: for 1.5, 1.8 and 2.1 that is
            // 1.5, then 0.3 twice.
            Seconds(at - now);
            now = at;
            _sound->GetButton()->Click();
        }
        const float expected = c.on ? 0.0f : -80.0f;
        // No slide but the last applies anything: from the last click on, the level changes
        // at most once, to the last click's value.
        int changes = 0;
        // Ninety frames are 1.5 seconds, longer than a slide. For clicks at 1.5 and 1.8 the level
        // is already 0 and must not dip to -80 on the way; for three clicks it goes from 0 to -80
        // once.
        float level = MasterDecibels();
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            changes += MasterDecibels() != level ? 1 : 0;
            level = MasterDecibels();
        }
        EXPECT_LE(changes, 1);
        EXPECT_EQ(MasterDecibels(), expected);
        EXPECT_EQ(Stored("soundkey"), c.on ? R"({"IsOn":true})" : R"({"IsOn":false})");
        EXPECT_FLOAT_EQ(_soundKnob->AnchoredPosition().x, c.on ? 30.0f : -30.0f);
    }
}

// Puts the panel and the open button in one scene without giving either a reference to the other,
// and counts the notifications of the game state.
class BattlePanelTest : public UiSceneFixture {
protected:
    void SetUp() override {
        Build([this](Engine::Scene& scene) {
            auto& panel = scene.CreateObject("SettingsPanel");
            _group = &panel.AddComponent<Engine::CanvasGroup>();
            _group->SetAlpha(0.0f);
            auto& handler = panel.AddComponent<Handlers::CanvasGroupHandler>(0.5f);
            _close = &panel.CreateChild("Close").AddComponent<Engine::Button>();
            _panel = &panel.AddComponent<Controllers::InGameSettingsPanelController>(
                Engine::Ref<Handlers::CanvasGroupHandler>(handler), Engine::Ref(_close));
            auto& open = scene.CreateObject("Open");
            _open = &open.AddComponent<Engine::Button>();
            open.AddComponent<Uis::SettingsOpenButton>().SetButton(*_open);
        });
        // Subscribing may already raise the count, so tests compare it with an earlier reading and
        // not with zero.
        _notifications = 0;
        _bag.Add(game.state.Subscribe([this](GameState) { ++_notifications; }));
    }
    void TearDown() override { _bag.Dispose(); }

    Controllers::InGameSettingsPanelController* _panel = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    Engine::Button* _close = nullptr;
    Engine::Button* _open = nullptr;
    Engine::DisposableBag _bag;
    int _notifications = 0;
};

TEST_F(BattlePanelTest, OpeningPausesAndClosingGivesBackTheState) {
    game.state.SetValue(GameState::Start);
    _open->Click();
    EXPECT_EQ(game.state.Value(), GameState::Pause);
    EXPECT_EQ(sound.Count(SoundName::ButtonClick), 2);  // the button's and the panel's
    EXPECT_TRUE(Logs().Contains("Open settings button triggered!!!"));
    Seconds(0.6);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
    EXPECT_TRUE(_group->Interactable());

    _close->Click();
    EXPECT_EQ(game.state.Value(), GameState::Start);
    // The remembered state is reset on closing, so that a later close has nothing to give back.
    EXPECT_EQ(_panel->LastState(), GameState::None);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
    EXPECT_FALSE(_group->BlocksRaycasts());
}

// Opens (o) and closes (c) in any order and at any moment: the game ends in the state it
// should be in, and a state the panel did not pause is never set again.
TEST_F(BattlePanelTest, AnyOrderOfOpensAndClosesLeavesTheRightState) {
    struct Case {
        GameState before;
        const char* steps;
        GameState after;
    };
    const Case cases[] = {
        {GameState::Start, "oc", GameState::Start},
        {GameState::Stop, "oc", GameState::Stop},
        {GameState::Start, "ooc", GameState::Start},  // a second open during the fade
        {GameState::Start, "occ", GameState::Start},  // a second close
        {GameState::Start, "ococ", GameState::Start},
        {GameState::Start, "c", GameState::Start},  // a close with nothing open
        {GameState::Start, "o", GameState::Pause},
        {GameState::None, "oc", GameState::None},  // before the first wave
        {GameState::CheckWin, "oc", GameState::CheckWin},
        {GameState::Win, "oc", GameState::Win},
        {GameState::Lose, "ooc", GameState::Lose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Enums::ToString(c.before)) + " " + c.steps);
        // The previous case may have left the panel open, as the single "o" does. Closing comes
        // before the state is set, so whatever this close gives back is overwritten by the case's
        // own start.
        _close->Click();  // from a closed panel
        game.state.SetValue(c.before);
        // Read after the starting state is set, so that only the steps themselves are counted.
        const int before = _notifications;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'o') {
                _open->Click();
            } else {
                _close->Click();
            }
            // Five frames are about 0.08 seconds, so the next step arrives before the fade is
            // over.
            Frames(5);  // mid-fade
        }
        EXPECT_EQ(game.state.Value(), c.after);
        // Start and Stop are left out because pausing and returning notify twice. For None,
        // CheckWin, Win and Lose the count must not move at all, so opening must not even pass
        // through Pause.
        if (c.before == c.after && c.after != GameState::Start && c.after != GameState::Stop) {
            EXPECT_EQ(_notifications, before);  // Win and Lose are not raised a second time
        }
    }
}

TEST_F(BattlePanelTest, AStateSetWhilePausedIsNotOverwrittenByTheClose) {
    game.state.SetValue(GameState::Start);
    _open->Click();
    // Replaces the pause from outside the panel; putting back the remembered Start would undo the
    // loss.
    game.state.SetValue(GameState::Lose);
    _close->Click();
    EXPECT_EQ(game.state.Value(), GameState::Lose);
    game.state.SetValue(GameState::Start);
    _open->Click();  // the earlier pause is forgotten: this one is taken
    EXPECT_EQ(game.state.Value(), GameState::Pause);
    _close->Click();
    EXPECT_EQ(game.state.Value(), GameState::Start);
}

TEST_F(UiSceneFixture, TheMenuPanelFadesOnItsTwoEvents) {
    Engine::CanvasGroup* group = nullptr;
    Build(
        [&](Engine::Scene& scene) {
            auto& panel = scene.CreateObject("MenuSettings");
            group = &panel.AddComponent<Engine::CanvasGroup>();
            // Hidden and not interactable at first, so both checks after the open event depend on
            // that event.
            group->SetAlpha(0.0f);
            group->SetInteractable(false);
            panel.AddComponent<Handlers::CanvasGroupHandler>(0.5f);
            panel.AddComponent<Controllers::InMenuSettingsPanelController>();
        },
        "Menu");
    EventBus<Helpers::Events::OpenMenuSettingsButtonEvent>::Raise({});
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EventBus<Helpers::Events::CloseMenuSettingsButtonEvent>::Raise({});
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
}

}  // namespace
}  // namespace Quillbarrow::Tests
