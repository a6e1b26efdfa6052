/*
 * Checks SDL sound by what comes out of it: SDL's disk driver writes the mixed output to a file,
 * which Record decodes so that peak and pitch can be measured. DiskAudio has to exist before the
 * output is opened, since it selects the driver through environment variables. Progress of the
 * device is judged by bytes written, while the module test moves the sources on by frames. Without
 * QB_HAS_MIXER a single test is built instead, which expects the recording backend and a warning.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/ClipSynthesizer.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlAudioMixerBackend.h"
#include "Engine/Backends/Sdl/SdlAudioOutput.h"
#include "Engine/Core/Scene.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

#if defined(QB_HAS_MIXER)

namespace {

namespace fs = std::filesystem;

constexpr float ToneHz = 440.0f;
constexpr double ToneSeconds = 0.3;

// Channel 0 of what the disk driver wrote, in the format the output opened.
std::vector<float> DecodeLeft(const std::vector<char>& bytes, SDL_AudioFormat format,
                              int channels) {
    // Knows two sample formats: 32-bit float, and signed 16-bit for anything that is not float.
    std::vector<float> left;
    const int size = SDL_AUDIO_BITSIZE(format) / 8;
    // Each step is one frame of all channels, 2 * 2 = 4 bytes for 16-bit stereo. An incomplete
    // frame at the end is left out.
    for (std::size_t at = 0; at + static_cast<std::size_t>(size * channels) <= bytes.size();
         at += static_cast<std::size_t>(size * channels)) {
        if (SDL_AUDIO_ISFLOAT(format)) {
            float sample = 0.0f;
            // Copied out because a position in a byte buffer need not be aligned for a float.
            std::memcpy(&sample, bytes.data() + at, sizeof sample);
            left.push_back(sample);
        } else {
            Sint16 sample = 0;
            std::memcpy(&sample, bytes.data() + at, sizeof sample);
            left.push_back(static_cast<float>(sample) / 32768.0f);
        }
    }
    return left;
}

double FrequencyOfSound(const std::vector<float>& samples, int rate) {
    // Counts rising zero crossings, but only steps of more than 0.01, so faint ripple around the
    // tone is ignored. At 44100 Hz, a 440 Hz sine with a peak of 0.8 rises by about 0.05 per
    // sample at its crossings, well above that.
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f &&
            std::abs(samples[i] - samples[i - 1]) > 0.01f) {
            first = crossings == 0 ? i : first;
            last = i;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) * static_cast<double>(rate) / (last - first);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The disk driver with no pacing delay: the device thread writes as fast as it mixes, so the
// test waits for bytes, not for time.
class DiskAudio {
public:
    // The process id keeps test processes running side by side out of each other's file. A
    // leftover file is removed so that Written starts from 0.
    DiskAudio() : _file(fs::temp_directory_path() / ("qb-disk-audio-" + std::to_string(getpid()))) {
        fs::remove(_file);
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            _previousDriver = driver;
        }
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    // An empty _previousDriver means that there was no driver to go back to, so the variable is
    // removed and not set to an empty string.
    ~DiskAudio() {
        _previousDriver.empty() ? unsetenv("SDL_AUDIODRIVER")
                                : setenv("SDL_AUDIODRIVER", _previousDriver.c_str(), 1);
        fs::remove(_file);
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // The overload with an error code does not throw, so a file that the driver has not created
    // yet counts as 0 bytes.
    [[nodiscard]] std::uintmax_t Written() const {
        std::error_code error;
        const auto size = fs::file_size(_file, error);
        return error ? 0 : size;
    }
    // Blocks on the file's change notifications; the timeout only ends a stuck device.
    bool WaitForMore(std::uintmax_t bytes) const {
        // bytes counts from the size at the time of the call, not from the start of the file.
        const std::uintmax_t target = Written() + bytes;
        const int watch = inotify_init1(IN_CLOEXEC);
        // A watch can only be put on an existing file, so the output has to be open before this is
        // called.
        if (watch < 0 || inotify_add_watch(watch, _file.c_str(), IN_MODIFY) < 0) {
            return false;
        }
        // The watch is in place before the size is read, so a write that lands between the check
        // and poll still leaves an event that wakes it.
        while (Written() < target) {
            pollfd changes{watch, POLLIN, 0};
            // The 30 s apply to each wait and not to the whole loop.
            if (poll(&changes, 1, 30'000) <= 0) {
                break;
            }
            // The events are read only to empty the queue, so that poll blocks again; the file
            // size decides when to stop.
            char events[4096];
            (void)!read(watch, events, sizeof events);
        }
        close(watch);
        return Written() >= target;
    }
    [[nodiscard]] std::vector<char> Read() const {
        std::ifstream in(_file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    fs::path _file;
    std::string _previousDriver;
};

std::shared_ptr<const Engine::AudioClip> Tone() {
    // The volume of 0.8 is the peak that the test looks for in the written samples.
    Engine::SoundDefinition tone{"Tone", 0.8f, {}};
    tone.layers.push_back({});
    tone.layers.back().frequencies = {ToneHz};
    tone.layers.back().duration = static_cast<float>(ToneSeconds);
    return Engine::ClipSynthesizer::Synthesize(tone);
}

struct Recording {
    std::vector<float> left;
    int rate = 0;
};

// Opens the mixer, lets it run, plays the tone on one voice and records well past its end.
Recording Record(float masterGain) {
    // Declared before the backend, so the driver is selected before the device opens and the file
    // is removed only after it has closed.
    DiskAudio disk;
    auto backend = std::make_unique<Engine::SdlAudioMixerBackend>();
    Recording recording;
    Uint16 format = 0;
    int channels = 0;
    // Byte counts and decoding use the format that was really opened. For 44100 Hz in 16-bit
    // stereo that is 176400 bytes per second, so the first wait is for 17640.
    Mix_QuerySpec(&recording.rate, &format, &channels);
    const auto bytesPerSecond =
        static_cast<std::uintmax_t>(recording.rate * channels * SDL_AUDIO_BITSIZE(format) / 8);
    EXPECT_TRUE(disk.WaitForMore(bytesPerSecond / 10));
    // Set before Play, so no part of the tone is mixed at another gain.
    backend->SetMasterGain(masterGain);
    backend->Play(1, Tone(), 1.0f);
    // Waits for 0.3 + 0.2 = 0.5 s of output; the extra time leaves room for sound that was already
    // buffered when Play was called.
    EXPECT_TRUE(
        disk.WaitForMore(static_cast<std::uintmax_t>(bytesPerSecond * (ToneSeconds + 0.2))));
    // The device is closed before the file is read, so nothing is being added to it any more.
    backend.reset();
    recording.left = DecodeLeft(disk.Read(), format, channels);
    return recording;
}

}  // namespace

TEST(SdlAudioTest, WrittenSamplesCarryTheSynthesizedTone) {
    const Recording recording = Record(1.0f);
    EXPECT_NEAR(Peak(recording.left), 0.8f, 0.05f);
    EXPECT_NEAR(FrequencyOfSound(recording.left, recording.rate), ToneHz, ToneHz * 0.02);
}

TEST(SdlAudioTest, ZeroMasterGainWritesSilence) {
    const Recording recording = Record(0.0f);
    // An empty recording would also have a peak of 0 and pass for silence.
    ASSERT_FALSE(recording.left.empty());
    EXPECT_LT(Peak(recording.left), 1e-4f);
}

class SdlAudioModuleTest : public RuntimeFixture {};

TEST_F(SdlAudioModuleTest, MasterVolumeAtFloorMutesWithoutStoppingTheVoice) {
    DiskAudio disk;
    auto& audio = Rt().EmplaceModule<Engine::AudioModule>(Engine::OpenSdlAudioOutput());
    // With this warning the output would be the silent fallback, and the test would say nothing
    // about SDL.
    EXPECT_FALSE(Logs().Contains(Engine::LogLevel::Warning, "without sound"));
    Engine::AudioSource* source = nullptr;
    LoadScene("Sound", [&](Engine::Scene& scene) {
        source = &scene.CreateObject("Voice").AddComponent<Engine::AudioSource>();
        source->SetClip(Tone());
    });
    ASSERT_TRUE(audio.Mixer().SetFloat("MasterVolume", -80.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // More bytes have to arrive while the volume is at the floor, so muting must not halt the
    // device.
    EXPECT_TRUE(disk.WaitForMore(44100));
    Frames(6);  // 100 ms of the 300 ms tone
    EXPECT_TRUE(source->IsPlaying()) << "muted, still playing";
    ASSERT_TRUE(audio.Mixer().SetFloat("MasterVolume", 0.0f));
    // 6 + 12 = 18 frames make 300 ms, the whole tone, so it ends on time although half-muted.
    Frames(12);
    EXPECT_FALSE(source->IsPlaying());
}

#else

// Without SDL_mixer (the cross build) the game runs silent, and says so.
TEST(SdlAudioTest, WithoutTheMixerTheOutputRecordsAndWarns) {
    Engine::LogCapture log;
    const auto output = Engine::OpenSdlAudioOutput();
    // The cast gives null for another type of backend, so this tells the fallback from a real
    // output.
    EXPECT_NE(dynamic_cast<Engine::RecordingAudioBackend*>(output.get()), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "without sound"));
}

#endif

}  // namespace Quillbarrow::Tests
