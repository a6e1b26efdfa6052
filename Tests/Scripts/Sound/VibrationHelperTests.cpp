/*
 * Checks that VibrationHelper's switch decides whether a preset reaches Engine::Haptics, and that
 * a desktop build leaves the device alone. The haptics state is static and shared by the tests, so
 * the fixture installs a counting device with an empty record and puts things back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/Concretes/Helpers/VibrationHelper.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::HapticPreset;
using Helpers::VibrationHelper;

// Counts into an int owned by the fixture, because the device itself is handed over to Haptics and
// the test keeps no pointer to it.
struct CountingDevice : Engine::IHapticsDevice {
    explicit CountingDevice(int& count) : vibrations(&count) {}
    void Vibrate(const Engine::HapticPattern&) override { ++*vibrations; }
    int* vibrations;
};

class VibrationHelperTest : public ::testing::Test {
protected:
    VibrationHelperTest() {
        Engine::Haptics::SetDevice(std::make_unique<CountingDevice>(_vibrations));
        Engine::Haptics::ClearRecord();
    }
    ~VibrationHelperTest() override {
        // The switch outlives the fixture, so a test that leaves it off would affect the next one.
        VibrationHelper::OnOffVibration(true);
        // Drops the device while the counter it points to still exists.
        Engine::Haptics::SetDevice(nullptr);
        Engine::Haptics::ClearRecord();
    }

    int _vibrations = 0;
};

TEST_F(VibrationHelperTest, TheSwitchGatesEveryPresetAndKeepsItsValue) {
    VibrationHelper::OnOffVibration(false);
    VibrationHelper::TriggerVibration(HapticPreset::LightImpact);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
    EXPECT_TRUE(Engine::Haptics::Recorded().empty());

    VibrationHelper::OnOffVibration(true);
    VibrationHelper::TriggerVibration(HapticPreset::LightImpact);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    EXPECT_EQ(Engine::Haptics::Recorded(), (std::vector<HapticPreset>{HapticPreset::LightImpact}));
}

TEST_F(VibrationHelperTest, ADesktopBuildNeverVibratesWhateverTheSwitch) {
    if (Engine::Haptics::VibratesOnThisPlatform) {
        GTEST_SKIP() << "a phone build";
    }
    // Tries both positions, so a zero count cannot be due to the switch alone.
    for (bool on : {true, false}) {
        VibrationHelper::OnOffVibration(on);
        VibrationHelper::TriggerVibration(HapticPreset::LightImpact);
    }
    EXPECT_EQ(_vibrations, 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
