/*
 * Checks the game's sound content against the SoundName enum by reading the JSON files with the
 * same loaders the engine offers. One test loads the clip definitions and measures the samples of
 * each named sound; the other walks the voice list. Both pin the number of sounds at 15, so adding
 * a sound means changing the enum, both files and these counts together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Scripts/Concretes/Enums/SoundName.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::SoundName;

class GameSoundContentTest : public RuntimeFixture {
protected:
    std::string Content(const char* path) {
        return Rt().GetResources().ReadText(path).value_or(std::string());
    }
};

TEST_F(GameSoundContentTest, EverySoundNameHasItsOwnShortClip) {
    Engine::AudioClipLibrary clips;
    EXPECT_EQ(clips.LoadDefinitions(Content("Sounds/GameSounds.json"), "Sounds/GameSounds.json"),
              15);
    std::set<std::vector<float>> distinct;
    // A sound numbered after Heal would not be visited by this loop.
    for (int i = 1; i <= static_cast<int>(SoundName::Heal); ++i) {
        const auto name = std::string(Enums::ToString(static_cast<SoundName>(i)));
        SCOPED_TRACE(name);
        const auto clip = clips.Find(name);
        // Stops the test here, because the lines below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->LengthSeconds(), 0.03);
        EXPECT_LT(clip->LengthSeconds(), 1.5);
        float peak = 0.0f;
        for (float sample : clip->Samples()) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.05f);  // audible
        EXPECT_LE(peak, 1.0f);   // and not clipped
        // Identical sample data collapses into one set entry, so two names sharing a sound would
        // leave 14 instead of 15.
        distinct.insert(clip->Samples());
    }
    EXPECT_EQ(distinct.size(), 15u);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error) + Logs().Count(Engine::LogLevel::Warning), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(GameSoundContentTest, TheVoiceListNamesEverySoundOnceWithAVoice) {
    const auto content =
        Helpers::ContentReader::Parse(Content("Sounds/SoundModels.json"), "SoundModels.json");
    std::set<SoundName> names;
    for (const auto& entry : content.Array("_soundModels")) {
        const SoundName name = entry.Enum("SoundName", SoundName::None);
        EXPECT_TRUE(names.insert(name).second) << Enums::ToString(name);
        const int voices = entry.Int("Voices", 0);
        // The fallback -2 fails the check below, so an entry without an index is caught. With 3
        // voices the accepted values are -1, 0, 1 and 2.
        const int index = entry.Int("Index", -2);
        EXPECT_GE(voices, 1);
        EXPECT_TRUE(index == -1 || (index >= 0 && index < voices));
    }
    EXPECT_EQ(names.size(), 15u);
    // None is the fallback used above, so this catches an entry whose name could not be read.
    EXPECT_FALSE(names.contains(SoundName::None));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
