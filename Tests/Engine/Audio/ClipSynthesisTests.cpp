/*
 * Checks the path from sound JSON to samples: the reader turns text into sound definitions and a
 * list of errors, the synthesizer turns a definition into a clip, and the library hands out clips
 * by name and renders them late. Samples are judged by measuring them, with zero crossings for
 * pitch and the peak for volume, and not against stored data. Bad input pins down which defaults
 * take over, what is dropped and where each message points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Audio/ClipSynthesizer.h"
#include "Engine/Audio/SoundDefinitionReader.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Tests {

using Engine::SoundDefinitionReader;

namespace {

// Frequency from rising zero crossings between two sample indices.
double MeasureFrequency(const std::vector<float>& samples, int sampleRate, std::size_t from,
                        std::size_t to) {
    // The indices of the outermost rising crossings. n crossings enclose n - 1 whole periods: at
    // 44100 samples per second, 5 crossings spread over 400 samples give 4 * 44100 / 400 = 441 Hz.
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    // Starts one past from because each step looks back at samples[i - 1]. The caller must keep to
    // within the size of samples.
    for (std::size_t i = from + 1; i < to; ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            if (crossings == 0) {
                first = i;
            }
            last = i;
            ++crossings;
        }
    }
    // Fewer than two crossings enclose no whole period, so the result is 0, which also avoids
    // dividing by a zero distance.
    return crossings < 2 ? 0.0 : (crossings - 1) * sampleRate / static_cast<double>(last - first);
}

std::shared_ptr<const Engine::AudioClip> SynthesizeFrom(const char* json) {
    const auto result = SoundDefinitionReader::Read(json, "test.json");
    // The message is built only when the check fails, that is when there is an error for front to
    // return.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.sounds.size(), 1u);
    // The checks above do not end the function, so at is used here: with no sounds it throws
    // instead of reading past the end.
    return Engine::ClipSynthesizer::Synthesize(result.sounds.at(0));
}

}  // namespace

TEST(ClipSynthesisTest, ToneHasItsFrequencyLengthAndEnvelope) {
    const auto clip = SynthesizeFrom(R"({"sounds": [{"name": "A", "volume": 0.5, "layers": [
        {"wave": "sine", "frequency": 440, "duration": 0.5,
         "envelope": {"attack": 0.01, "release": 0.05}}]}]})");
    const auto& samples = clip->Samples();
    EXPECT_EQ(clip->Name(), "A");
    EXPECT_NEAR(clip->LengthSeconds(), 0.5, 1e-4);
    // Measured over the whole clip, attack and release included, because the envelope scales the
    // wave without moving its zero crossings.
    EXPECT_NEAR(MeasureFrequency(samples, clip->SampleRate(), 0, samples.size()), 440.0, 2.0);
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_NEAR(peak, 0.5f, 0.01f) << "scaled by the sound's volume";
    EXPECT_LT(std::abs(samples.front()), 0.01f) << "attack starts silent";
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "release ends silent";
}

TEST(ClipSynthesisTest, SweepsChordsOffsetsAndNoise) {
    const auto sweep = SynthesizeFrom(R"({"sounds": [{"name": "S", "layers": [
        {"frequency": 200, "sweepTo": 800, "duration": 1.0}]}]})");
    const int rate = sweep->SampleRate();
    // From 200 to 800 Hz in one second the pitch climbs 60 Hz in each tenth, so the first tenth
    // averages 230 Hz and the last 770 Hz.
    EXPECT_NEAR(MeasureFrequency(sweep->Samples(), rate, 0, rate / 10), 230.0, 15.0);
    EXPECT_NEAR(MeasureFrequency(sweep->Samples(), rate, rate * 9 / 10, rate), 770.0, 15.0);

    const auto chord = SynthesizeFrom(R"({"sounds": [{"name": "C", "layers": [
        {"wave": "square", "frequencies": [262, 330, 392], "duration": 0.2},
        {"wave": "triangle", "frequency": 523, "start": 0.2, "duration": 0.3}]}]})");
    // The second layer starts at 0.2 s and lasts 0.3 s, so it ends at 0.5 s, after the first one
    // has stopped at 0.2 s.
    EXPECT_NEAR(chord->LengthSeconds(), 0.5, 1e-4) << "the later layer ends the clip";
    // Three square notes sounding together could add up to more than full scale, so each sample is
    // checked to stay between -1 and 1.
    for (float sample : chord->Samples()) {
        ASSERT_LE(std::abs(sample), 1.0f);
    }

    const char* noise = R"({"sounds": [{"name": "N", "layers": [
        {"wave": "noise", "duration": 0.05}]}]})";
    // Two separate syntheses are compared, so the noise has to start from the same state each
    // time.
    EXPECT_EQ(SynthesizeFrom(noise)->Samples(), SynthesizeFrom(noise)->Samples())
        << "noise is reproducible";
}

TEST(SoundDefinitionReaderTest, BadFieldsAreReportedWithTheirPathAndFallBack) {
    // One input holds all the field faults. The first sound has four bad fields and survives on
    // defaults, while the one without a name, the one without layers and the second "Good" are
    // dropped.
    const auto result = SoundDefinitionReader::Read(R"({"sounds": [
        {"name": "Good", "layers": [{"frequency": -5, "wave": "organ", "duration": "long",
                                     "envelope": {"sustain": 2}}]},
        {"layers": [{}]},
        {"name": "Empty", "layers": []},
        {"name": "Good", "layers": [{}]}
    ]})",
                                                    "Sounds.json");
    ASSERT_EQ(result.sounds.size(), 1u);
    const auto& layer = result.sounds[0].layers.at(0);
    EXPECT_EQ(layer.frequencies, std::vector<float>{440.0f});
    EXPECT_EQ(layer.wave, Engine::Waveform::Sine);
    EXPECT_FLOAT_EQ(layer.duration, 0.1f);
    EXPECT_FLOAT_EQ(layer.envelope.sustain, 1.0f);

    // Compared as prefixes, so the end of a message may change freely, but in order. The wave
    // message comes before the frequency one although the JSON names frequency first: errors
    // follow the reader's order, not the text's.
    const std::vector<std::string> prefixes = {
        "Sounds.json: sounds[0].layers[0].wave: expected one of sine, square, triangle, saw, "
        "noise; using sine.",
        "Sounds.json: sounds[0].layers[0].frequency: expected a number",
        "Sounds.json: sounds[0].layers[0].duration: expected a number",
        "Sounds.json: sounds[0].layers[0].envelope.sustain: expected a number",
        "Sounds.json: sounds[1].name: missing",
        "Sounds.json: sounds[2].layers: expected a non-empty array",
        "Sounds.json: sounds[3].name: \"Good\" is defined twice",
    };
    // The loop below indexes both lists with one counter, so a difference in size has to end the
    // test here.
    ASSERT_EQ(result.errors.size(), prefixes.size());
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        EXPECT_TRUE(result.errors[i].starts_with(prefixes[i])) << result.errors[i];
    }

    // Text that does not parse gives one error and no sounds, and does not throw.
    const auto broken = SoundDefinitionReader::Read("{oops", "Broken.json");
    EXPECT_TRUE(broken.sounds.empty());
    ASSERT_EQ(broken.errors.size(), 1u);
}

TEST(SoundDefinitionReaderTest, LengthsAndCountsAreBoundedAtTheirLimitsWithOneMessage) {
    // Writes a JSON array of count copies of item, with a comma before each but the first: three
    // of 440 give [440, 440, 440].
    const auto list = [](int count, const std::string& item) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) {
            text += (i ? ", " : "") + item;
        }
        return text + "]";
    };
    struct Case {
        const char* what;
        std::string layers;   // the sound's "layers" value
        std::string message;  // the start of the one message; empty: none
        std::size_t layerCount;
        std::size_t notes;  // of the first layer
        float duration;     // of the first layer
    };
    const std::string at = "Sounds.json: sounds[0].";
    // Duration, layer count and note count are each tried at the limit and just past it. A number
    // out of range falls back to its default, so 10.5 s becomes 0.1 s, while a list that is too
    // long is cut, so 33 layers become 32.
    const std::vector<Case> cases = {
        {"10 s", R"([{"duration": 10}])", "", 1, 1, 10.0f},
        {"over 10 s", R"([{"duration": 10.5}])",
         at + "layers[0].duration: expected a number from 0.001 to 10", 1, 1, 0.1f},
        {"starts late", R"([{"start": 10.5}])",
         at + "layers[0].start: expected a number from 0 to 10", 1, 1, 0.1f},
        {"long release", R"([{"envelope": {"release": 11}}])",
         at + "layers[0].envelope.release: expected a number from 0 to 10", 1, 1, 0.1f},
        {"32 layers", list(32, "{}"), "", 32, 1, 0.1f},
        {"33 layers", list(33, "{}"), at + "layers: more than 32 layers; the rest are left out.",
         32, 1, 0.1f},
        {"16 notes", "[{\"frequencies\": " + list(16, "440") + "}]", "", 1, 16, 0.1f},
        {"17 notes", "[{\"frequencies\": " + list(17, "440") + "}]",
         at + "layers[0].frequencies: more than 16 notes; the rest are left out.", 1, 16, 0.1f},
    };
    for (const Case& c : cases) {
        const auto result = SoundDefinitionReader::Read(
            R"({"sounds": [{"name": "A", "layers": )" + c.layers + "}]}", "Sounds.json");
        ASSERT_EQ(result.sounds.size(), 1u) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(result.errors.empty()) << c.what << ": " << result.errors.front();
        } else {
            EXPECT_EQ(result.errors.size(), 1u) << c.what;
            // The size check above does not stop the test, so emptiness is tested again before
            // errors[0] is read.
            EXPECT_TRUE(!result.errors.empty() && result.errors[0].starts_with(c.message))
                << c.what;
        }
        const auto& sound = result.sounds[0];
        EXPECT_EQ(sound.layers.size(), c.layerCount) << c.what;
        // Guards layers[0] in the same way, as a wrong layer count is reported without ending the
        // test.
        if (!sound.layers.empty()) {
            EXPECT_EQ(sound.layers[0].frequencies.size(), c.notes) << c.what;
            EXPECT_FLOAT_EQ(sound.layers[0].duration, c.duration) << c.what;
        }
    }
}

TEST(AudioClipLibraryTest, ClipsAreSharedByNameAndMissingNamesWarnOnce) {
    Engine::LogCapture log;
    Engine::AudioClipLibrary clips;
    EXPECT_EQ(clips.LoadDefinitions(R"({"sounds": [{"name": "Heal", "layers": [{}]}]})", "f"), 1);
    // Compares pointers, so both lookups have to give the one shared clip and not two equal
    // copies.
    EXPECT_EQ(clips.Get("Heal"), clips.Get("Heal"));
    EXPECT_EQ(clips.Get("Nope"), nullptr);
    EXPECT_EQ(clips.Get("Nope"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

// A defined clip knows its length at once and renders its samples only when they are first
// read, the same samples as rendered up front.
TEST(AudioClipLibraryTest, ClipsAreRenderedOnFirstUseAsTheyWouldBeUpFront) {
    const char* json = R"({"sounds": [{"name": "Chord", "volume": 0.7, "layers": [
        {"wave": "noise", "duration": 0.05},
        {"wave": "square", "frequencies": [262, 330], "start": 0.05, "duration": 0.2}]}]})";
    Engine::AudioClipLibrary clips;
    ASSERT_EQ(clips.LoadDefinitions(json, "f"), 1);
    const auto clip = clips.Find("Chord");
    ASSERT_NE(clip, nullptr);
    // Checked first, because reading the samples below is what renders the clip. The length, 0.05
    // + 0.2 = 0.25 s, is asked for while no samples have been read.
    EXPECT_FALSE(clip->IsRendered());
    EXPECT_NEAR(clip->LengthSeconds(), 0.25, 1e-4);
    const auto upFront = SynthesizeFrom(json);
    EXPECT_EQ(clip->Samples(), upFront->Samples());
    EXPECT_TRUE(clip->IsRendered());
    // The same address twice means that the clip keeps its samples and does not render them into a
    // new buffer on each call.
    EXPECT_EQ(&clip->Samples(), &clip->Samples());
}

}  // namespace Quillbarrow::Tests
