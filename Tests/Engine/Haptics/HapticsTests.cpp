/*
 * Checks the process-wide haptics switch, the bounded record of played presets and the pattern
 * behind each listed preset. Playing adds to the record only while the switch is on, and the
 * device stays untouched on a desktop build. The fixture resets the shared state around its tests,
 * so they do not depend on their order.
 */
#include <gtest/gtest.h>

#include "Engine/Haptics/Haptics.h"

namespace Quillbarrow::Tests {

using Engine::HapticPreset;
using Engine::Haptics;

namespace {
class CountingDevice final : public Engine::IHapticsDevice {
public:
    // Counts into an int owned by the test, because the device itself is handed over to Haptics.
    explicit CountingDevice(int& calls) : _calls(calls) {}
    void Vibrate(const Engine::HapticPattern&) override { ++_calls; }

private:
    int& _calls;
};

// The switch is process-wide: every test leaves it as it found it.
class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() { Haptics::ClearRecord(); }
    ~HapticsTest() override {
        Haptics::SetEnabled(true);
        Haptics::SetDevice(nullptr);
        Haptics::ClearRecord();
    }
};
}  // namespace

TEST_F(HapticsTest, SwitchGatesPresetsAndDesktopOnlyRecords) {
    int deviceCalls = 0;
    Haptics::SetDevice(std::make_unique<CountingDevice>(deviceCalls));
    EXPECT_TRUE(Haptics::IsEnabled()) << "on at start";

    // Three plays, the middle one with the switch off: the record ends with two LightImpact
    // entries and no HeavyImpact.
    Haptics::Play(HapticPreset::LightImpact);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::HeavyImpact);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::LightImpact);

    ASSERT_FALSE(Haptics::VibratesOnThisPlatform);
    EXPECT_EQ(Haptics::Recorded(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact}));
    EXPECT_EQ(deviceCalls, 0) << "a desktop build never vibrates";
}

TEST_F(HapticsTest, TheRecordKeepsOnlyTheLatestPresets) {
    const std::size_t played = Haptics::RecordCapacity + 3;
    // Neighbouring entries differ, so a record shifted by one place would show at its front.
    auto presetAt = [](std::size_t i) {
        return i % 2 == 0 ? HapticPreset::Selection : HapticPreset::Failure;
    };
    for (std::size_t i = 0; i < played; ++i) {
        // The last play uses a preset that appears nowhere else, which identifies the newest
        // entry.
        Haptics::Play(i == played - 1 ? HapticPreset::Success : presetAt(i));
    }
    const std::vector<HapticPreset>& recorded = Haptics::Recorded();
    ASSERT_EQ(recorded.size(), Haptics::RecordCapacity);
    EXPECT_EQ(recorded.front(), presetAt(3));  // the three oldest went first
    EXPECT_EQ(recorded.back(), HapticPreset::Success);
}

TEST(HapticPatternTest, EveryPresetHasAPlayablePattern) {
    for (auto preset : {HapticPreset::Selection, HapticPreset::Success, HapticPreset::Warning,
                        HapticPreset::Failure, HapticPreset::LightImpact,
                        HapticPreset::MediumImpact, HapticPreset::HeavyImpact}) {
        const Engine::HapticPattern pattern = Engine::PatternOf(preset);
        // An empty pattern would pass the loop below without a single check, so it is ruled out
        // first.
        ASSERT_FALSE(pattern.steps.empty());
        for (const auto& step : pattern.steps) {
            // A step must last some time, but its strength may be 0 as well as 1.
            EXPECT_GT(step.milliseconds, 0);
            EXPECT_GE(step.strength, 0.0f);
            EXPECT_LE(step.strength, 1.0f);
        }
    }
}

}  // namespace Quillbarrow::Tests
