/*
 * Drives audio sources through scene frames and checks both what they report and what reached a
 * recording backend, then checks the mixer's decibel mapping by itself. The fixture hands the
 * backend to the audio module and keeps a plain pointer to it, so a test can act on a source and
 * then count plays, stops and releases on the recorder. The tests move time on with Frames, so the
 * end of a clip is counted in frames and not waited for.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/ClipSynthesizer.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/Scene.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

using Engine::AudioSource;

// A 100 ms clip on sources in a scene, played on the recording backend. Frames are 1/60 s.
class AudioSourceTest : public RuntimeFixture {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<Engine::RecordingAudioBackend>();
        // Taken before ownership moves into the audio module, since backend gives the object up
        // there.
        recorder = backend.get();
        audio = &Rt().EmplaceModule<Engine::AudioModule>(std::move(backend));
        Engine::SoundDefinition beep{"Beep", 1.0f, {}};
        beep.layers.push_back({});
        // 0.1 s is six frames of 1/60 s, which the frame counts in the tests rest on. The layer's
        // other fields keep their defaults.
        beep.layers.back().duration = 0.1f;
        clip = Engine::ClipSynthesizer::Synthesize(beep);
        LoadScene("Sounds", [this](Engine::Scene& scene) {
            for (int i = 0; i < 3; ++i) {
                auto& source = scene.CreateObject("Voice").AddComponent<AudioSource>();
                source.SetClip(clip);
                sources.push_back(&source);
            }
        });
    }

    Engine::RecordingAudioBackend* recorder = nullptr;
    Engine::AudioModule* audio = nullptr;
    std::shared_ptr<const Engine::AudioClip> clip;
    std::vector<AudioSource*> sources;
};

TEST_F(AudioSourceTest, PlayingIsTrueAtOnceAndEndsWithTheClip) {
    AudioSource& source = *sources[0];
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "at once, in the same frame";
    Frames(5);  // 83 ms
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);  // 100 ms
    EXPECT_FALSE(source.IsPlaying());
    Frames(10);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource& source = *sources[0];
    source.Play();
    Frames(5);
    // Five frames in, about 17 ms of the first run are left, so without a restart the source would
    // fall silent one frame later.
    source.Play();
    ASSERT_EQ(recorder->Played().size(), 2u);
    EXPECT_EQ(recorder->Played()[0].voice, recorder->Played()[1].voice) << "the same voice";
    EXPECT_EQ(recorder->Played()[1].clip, "Beep");
    Frames(5);  // 83 ms after the restart, 167 ms after the first start
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ManyVoicesPlayAtOnceAndStopAlone) {
    for (AudioSource* source : sources) {
        source->Play();
    }
    Frames(2);
    // Only the middle source is stopped, so a stop that hit a neighbour would show on one of the
    // other two.
    sources[1]->Stop();
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
    EXPECT_TRUE(sources[2]->IsPlaying());
    EXPECT_EQ(recorder->StopCount(), 1);
}

TEST_F(AudioSourceTest, DisablingStopsAndDestroyingReleasesTheVoice) {
    sources[0]->Play();
    sources[0]->SetEnabled(false);
    EXPECT_FALSE(sources[0]->IsPlaying());
    // A disabled source is expected to refuse Play with a warning, so the recorder still holds
    // only the first start.
    sources[0]->Play();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "disabled audio source"));
    EXPECT_EQ(recorder->Played().size(), 1u);

    sources[1]->Play();
    sources[1]->Owner().Destroy();
    // The release is checked after one frame, so it need not happen within Destroy itself.
    // sources[1] must not be used from here on.
    Frames(1);
    EXPECT_EQ(recorder->ReleasedCount(), 1u);
}

TEST_F(AudioSourceTest, MasterVolumeMutesWithoutStoppingVoices) {
    sources[0]->Play();
    EXPECT_TRUE(audio->Mixer().SetFloat("MasterVolume", -80.0f));
    EXPECT_EQ(recorder->MasterGain(), 0.0f);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_EQ(recorder->StopCount(), 0);
    sources[1]->Play();
    EXPECT_TRUE(sources[1]->IsPlaying()) << "muted voices still start";

    EXPECT_TRUE(audio->Mixer().SetFloat("MasterVolume", 0.0f));
    EXPECT_EQ(recorder->MasterGain(), 1.0f);
    // Starts at 1 so that a GetFloat that left it alone could not pass for the stored 0 dB.
    float level = 1.0f;
    EXPECT_TRUE(audio->Mixer().GetFloat("MasterVolume", level));
    EXPECT_EQ(level, 0.0f);
}

TEST(AudioMixerTest, DecibelsMapToGainWithASilentFloor) {
    // No case expects -1, so a mixer that never calls back fails at the first one.
    float applied = -1.0f;
    Engine::AudioMixer mixer([&](float gain) { applied = gain; });
    // Gain is 10^(dB / 20): -20 dB gives 0.1 and -6.0206 dB gives 0.5. From the floor of -80 dB
    // down, silence is expected.
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
    for (const auto& [decibels, gain] : cases) {
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", decibels));
        EXPECT_NEAR(applied, gain, 1e-4f) << decibels;
    }
    // The last case asked for -120 dB, so reading -80 back shows that the clamped value is what is
    // stored.
    float stored = 0.0f;
    mixer.GetFloat("MasterVolume", stored);
    EXPECT_EQ(stored, -80.0f) << "clamped to the floor";

    Engine::LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", stored));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "MusicVolume"));
}

}  // namespace Quillbarrow::Tests
