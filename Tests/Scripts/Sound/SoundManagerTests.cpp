/*
 * Drives SoundManager against a backend that records playback instead of sounding it. Build turns
 * a short table into a scene with a manager and its voices, the tests call Play and step frames,
 * and Played tells which voices started and in what order. A starting index of -1 means the voice
 * restarts on each request, while zero or more means the voices take turns. The timing rests on a
 * clip of 100 ms, about six frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Scripts/Concretes/Managers/SoundManager.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::SoundName;
using Managers::SoundManager;

// One 100 ms clip stands for every sound.
class SoundManagerTest : public RuntimeFixture {
protected:
    SoundManagerTest() {
        auto backend = std::make_unique<Engine::RecordingAudioBackend>();
        // Keeps a plain pointer before ownership moves into the audio module; it is valid only
        // while that module lives.
        _backend = backend.get();
        auto& audio = Rt().EmplaceModule<Engine::AudioModule>(std::move(backend));
        Engine::SoundDefinition beep;
        beep.name = "Beep";
        // Only the name and one default layer are set, so the 100 ms that the frame counts below
        // rely on come from the defaults.
        beep.layers.push_back({});
        _clip = audio.Clips().Define(beep);
    }

    // Builds the manager with one model per entry: its name, starting index and voice count.
    struct Listed {
        SoundName name;
        int index;
        int voices;
    };
    // The table is captured by copy, so the callback does not depend on the argument's lifetime.
    // LoadScene has to run the callback before it returns, because _manager is dereferenced right
    // after it.
    SoundManager& Build(std::vector<Listed> listed) {
        LoadScene("Menu", [this, listed](Engine::Scene& s) {
            auto& object = s.CreateObject("SoundManager");
            std::vector<Models::SoundModel> models;
            for (const Listed& entry : listed) {
                Models::SoundModel model{entry.name, entry.index, {}};
                for (int i = 0; i < entry.voices; ++i) {
                    auto& voice = object.CreateChild(std::string(Enums::ToString(entry.name)));
                    // The source and its clip are in place before the SoundController joins the
                    // same object.
                    voice.AddComponent<Engine::AudioSource>().SetClip(_clip);
                    model.Sounds.emplace_back(voice.AddComponent<Controllers::SoundController>());
                }
                models.push_back(std::move(model));
            }
            _manager = &object.AddComponent<SoundManager>(std::move(models));
        });
        return *_manager;
    }
    // The voices that started, in order.
    std::vector<Engine::VoiceId> Played() const {
        std::vector<Engine::VoiceId> voices;
        for (const auto& record : _backend->Played()) {
            voices.push_back(record.voice);
        }
        return voices;
    }

    Engine::RecordingAudioBackend* _backend;
    std::shared_ptr<const Engine::AudioClip> _clip;
    SoundManager* _manager = nullptr;
};

TEST_F(SoundManagerTest, ASingleRestartingVoiceIsCutByTheNextRequest) {
    SoundManager& sounds = Build({{SoundName::Win, -1, 1}});
    sounds.Play(SoundName::Win);
    // One frame is about 17 ms, so the clip is still playing when the second request comes.
    Frames(1);
    sounds.Play(SoundName::Win);
    ASSERT_EQ(Played().size(), 2u);
    // The same voice id twice means the voice was restarted, not replaced by another.
    EXPECT_EQ(Played()[0], Played()[1]);
    EXPECT_EQ(sounds.IndexOf(SoundName::Win), -1);
}

TEST_F(SoundManagerTest, VoicesTakeTurnsAndABusyTurnDropsTheRequest) {
    SoundManager& sounds = Build({{SoundName::ButtonClick, 0, 3}});
    for (int i = 0; i < 3; ++i) {
        sounds.Play(SoundName::ButtonClick);
    }
    const std::vector<Engine::VoiceId> three = Played();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NE(three[0], three[1]);
    EXPECT_NE(three[1], three[2]);
    // Three requests move the turn from 0 to 1, to 2 and back to 0.
    EXPECT_EQ(sounds.IndexOf(SoundName::ButtonClick), 0);
    sounds.Play(SoundName::ButtonClick);  // voice 0 still plays: dropped, no other voice tried
    EXPECT_EQ(Played().size(), 3u);
    EXPECT_EQ(sounds.IndexOf(SoundName::ButtonClick), 0);
    Frames(7);  // the 100 ms clip has ended
    sounds.Play(SoundName::ButtonClick);
    EXPECT_EQ(Played().back(), three[0]);
    EXPECT_EQ(sounds.IndexOf(SoundName::ButtonClick), 1);
}

TEST_F(SoundManagerTest, OneVoiceInTurnIsDroppedWhilePlayingAndStaysAtZero) {
    SoundManager& sounds = Build({{SoundName::Heal, 0, 1}});
    sounds.Play(SoundName::Heal);
    Frames(2);
    sounds.Play(SoundName::Heal);
    EXPECT_EQ(Played().size(), 1u);
    // Together with the two frames above this makes 8 frames, about 133 ms, which is past the end
    // of the clip.
    Frames(6);
    sounds.Play(SoundName::Heal);
    EXPECT_EQ(Played().size(), 2u);
    // With a single voice the turn after voice 0 is voice 0 again.
    EXPECT_EQ(sounds.IndexOf(SoundName::Heal), 0);
}

TEST_F(SoundManagerTest, UnknownNamesAndEmptyVoiceListsWarnOnceAndAreDropped) {
    // The rows cover a sound without voices, a sound listed twice, and an index of 7 where only 0
    // and 1 exist. CardMerge is left out of the table on purpose for the requests below.
    SoundManager& sounds = Build({{SoundName::BallBounce, 0, 0},
                                  {SoundName::Heal, 0, 1},
                                  {SoundName::Heal, 0, 1},
                                  {SoundName::Lose, 7, 2}});
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Sound Heal is listed twice"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Sound Lose: its index is outside"));
    // Repeats both bad requests so that a warning given per request would show up in the total
    // below.
    for (int i = 0; i < 3; ++i) {
        sounds.Play(SoundName::CardMerge);
        sounds.Play(SoundName::BallBounce);
    }
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Sound CardMerge has no voices listed"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Sound BallBounce has an empty voice"));
    // Two warnings come from the table (Heal and Lose) and two from the six requests, one for each
    // name.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 4);
    // A bad starting index does not silence the sound: Lose still plays.
    sounds.Play(SoundName::Lose);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundManagerTest, RequestsBeforeTheFirstFrameAreDroppedWithAWarning) {
    Rt().Scenes().Register({"Early", -1, [](Engine::Scene& s) {
                                auto& object = s.CreateObject("SoundManager");
                                // This manager gets no models, and Play runs while the scene is
                                // still being built.
                                auto& manager = object.AddComponent<SoundManager>();
                                manager.Play(SoundName::Win);
                            }});
    Rt().Scenes().LoadSceneAsync("Early");
    // The load is asynchronous, so a frame has to pass before the result can be checked.
    Frames(1);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Sound Win has no voices listed"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
