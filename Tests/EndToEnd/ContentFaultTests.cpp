/*
 * Spoils one field of the game's content, or its saved record, and checks that the started game
 * reports it once and runs on the rest. Each case starts the game twice: on an intact copy, whose
 * problems and voice count become the baseline, and then with the fault in place, where only
 * problems absent from the baseline count. The table row gives the edit, the start of the expected
 * message and a function that looks at the neighbouring content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Controllers/SoundController.h"
#include "Scripts/Concretes/Inputs/InputSystem_Actions.h"
#include "Scripts/Concretes/Managers/SoundManager.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

namespace fs = std::filesystem;

// A sprite file and an animator controller beside the shipped content, so that every reader
// has a file to read at start.
constexpr const char* Sprites = R"({"sprites": [
    {"name": "Cards/Coin", "layers": [{"shape": "circle", "fill": "#f2c230"}]},
    {"name": "Cards/Gem", "width": 48, "layers": [{"shape": "star", "fill": "#5ac8fa"}]}]})";
// The AnimatorController case leans on this text: it replaces the one "speed": 1, expects the
// message to name states[1], and counts two states and one transition.
constexpr const char* Controller = R"({"name": "Enemy",
    "parameters": [{"name": "IsWalking", "type": "bool"}],
    "clips": [{"name": "Walk", "sprites": ["a", "b"]}, {"name": "Idle", "sprites": ["a"]}],
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk", "speed": 1}],
    "transitions": [{"from": "Idle", "to": "Walk",
                     "conditions": [{"parameter": "IsWalking", "mode": "If"}]}]})";

// What the game reports and how many voices it makes on the unspoiled content (art that other
// parts of the game still have to author is reported there too).
struct Baseline {
    std::vector<std::string> problems;
    std::size_t voices = 0;
};

struct FaultCase {
    const char* name;
    const char* file;  // below the content folder
    std::string find;  // replaced once in the file
    std::string replace;
    const char* message;  // the start of the one warning; empty: none
    // What of the rest of the file the started game uses.
    std::function<void(Engine::Runtime&, const Baseline&)> restIsUsed;
    std::string savedWallet = {};  // the saved record under "player_save_key", if any
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase; it prints the name instead of the object's bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

std::size_t Voices(Engine::Runtime& rt) {
    return rt.Scenes().ActiveScene()->FindAll<Controllers::SoundController>().size();
}

// The game started headless on a copy of the content with one field spoiled, after a start on
// the unspoiled copy for the baseline.
class ContentFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        {
            // An empty file name makes Spoil return at once. The null function is not called,
            // since the test body uses the one of GetParam().
            const FaultCase unspoiled{"", "", "", "", "", nullptr};
            Start(unspoiled);
            // The baseline is still empty here, so Problems returns every warning and error of
            // this start.
            _baseline = {Problems(), Voices(*_runtime)};
            // The runtime goes before the second Start replaces the directories it was started on.
            // The log is cleared after it, so that lines written during shutdown, too late for the
            // baseline, are not held against the case.
            _runtime.reset();
            _log.Clear();
        }
        Start(GetParam());
    }

    void Start(const FaultCase& c) {
        // Fresh directories for each start, so that no preference saved by the first reaches the
        // second.
        _content = std::make_unique<TempDirectory>();
        _data = std::make_unique<TempDirectory>();
        const fs::path root = _content->Path();
        fs::copy(Engine::Resources::DefaultContentRoot(), root, fs::copy_options::recursive);
        fs::create_directories(root / "Sprites");
        fs::create_directories(root / "Animations");
        std::ofstream(root / "Sprites" / "Spoilable.json") << Sprites;
        std::ofstream(root / "Animations" / "Enemy.json") << Controller;
        Spoil(root, c);
        _runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::FakeClock>(), root);
        Engine::Runtime& rt = *_runtime;
        rt.EmplaceModule<Engine::InputSystem>();
        auto& preferences = rt.EmplaceModule<Engine::Preferences>(_data->Path());
        if (!c.savedWallet.empty()) {
            // Has to be stored before the scene loads, or the wallet could be read without it.
            preferences.SetString("player_save_key", c.savedWallet);
        }
        rt.EmplaceModule<Engine::Scheduler>();
        rt.EmplaceModule<Engine::TweenManager>();
        rt.EmplaceModule<Engine::AudioModule>(std::make_unique<Engine::RecordingAudioBackend>());
        rt.EmplaceModule<Engine::RenderModule>(std::make_unique<Engine::HeadlessRenderer>());
        Systems::GameSystemSchedule::CreateDefaultWorld(rt);  // as the app has it
        Scenes::RegisterScenes(rt);
        rt.Scenes().LoadSceneAsync(0);
        // The load is asynchronous; these frames let it finish, and the test then expects the Menu
        // scene.
        rt.RunFrames(3);
    }

    static void Spoil(const fs::path& root, const FaultCase& c) {
        if (!c.file[0]) {
            return;
        }
        const fs::path path = root / c.file;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string content = text.str();
        const auto at = content.find(c.find);
        // Fails the case when the content no longer holds the text; otherwise nothing would be
        // spoiled and the missing message would look like the reader's doing.
        ASSERT_NE(at, std::string::npos) << c.find;
        // Only the first match changes, and the expected message carries its index: the first
        // "Voices": 3 belongs to _soundModels[4].
        content.replace(at, c.find.size(), c.replace);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the runtime reads it.
        std::ofstream(path, std::ios::trunc) << content;
    }

    // Warnings and errors logged so far that the unspoiled start did not log.
    [[nodiscard]] std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const Engine::LogLine& line : _log.Lines()) {
            // Compared by exact text, and repeats are kept: a new problem logged twice gives two
            // entries and breaks the expected count of one.
            const bool known = std::find(_baseline.problems.begin(), _baseline.problems.end(),
                                         line.message) != _baseline.problems.end();
            if (line.level != Engine::LogLevel::Info && !known) {
                problems.push_back(line.message);
            }
        }
        return problems;
    }

    Engine::LogCapture _log;
    Baseline _baseline;
    std::unique_ptr<TempDirectory> _content;
    std::unique_ptr<TempDirectory> _data;
    // Declared last and so destroyed first, while the directories and the log capture still exist.
    std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_P(ContentFaultTest, OneMessageNamesTheFileAndFieldAndTheGameStartsOnTheRest) {
    const FaultCase& c = GetParam();
    Engine::Runtime& rt = *_runtime;
    EXPECT_EQ(rt.Scenes().ActiveSceneName(), "Menu");
    ASSERT_NE(rt.Scenes().ActiveScene()->FindFirst<Managers::SoundManager>(), nullptr);
    // Comes before Problems because some checks load an asset themselves, as the animator case
    // does, and what that load logs must count too.
    c.restIsUsed(rt, _baseline);
    const std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), c.message[0] ? 1u : 0u) << ::testing::PrintToString(problems);
    if (c.message[0]) {
        // Only the start is compared, so a row can leave off the details that follow "(not valid
        // JSON".
        EXPECT_TRUE(problems[0].starts_with(c.message)) << problems[0];
        // The limit keeps a reader from echoing its input: one saved record holds a number of a
        // million digits.
        EXPECT_LT(problems[0].size(), 400u);
    }
}

Engine::AudioModule& Audio(Engine::Runtime& rt) {
    return rt.GetModule<Engine::AudioModule>();
}

ScriptableObjects::PlayerDataContainerSO& Wallet(Engine::Runtime& rt) {
    return *rt.GetResources().Load<ScriptableObjects::PlayerDataContainerSO>(
        "PlayerDataContainers/PlayerDataContainer");
}

const FaultCase Cases[] = {
    {"NothingSpoiled", "", "", "", "",
     [](Engine::Runtime& rt, const Baseline& unspoiled) {
         EXPECT_EQ(Voices(rt), unspoiled.voices);
         EXPECT_NE(Audio(rt).Clips().Find("Win"), nullptr);
     }},
    {"SpriteDefinition", "Sprites/Spoilable.json", R"("width": 48)", R"("width": "wide")",
     "Sprites/Spoilable.json: sprites[1].width: expected an integer from 1 to 2048; using 64.",
     [](Engine::Runtime& rt, const Baseline&) {
         const auto& sprites = rt.GetModule<Engine::RenderModule>().Sprites();
         // The width falls back to 64, not to the 48 the file held, and the sprite beside it still
         // loads.
         EXPECT_EQ(sprites.Find("Cards/Gem").PixelSize().x, 64);
         EXPECT_TRUE(sprites.Find("Cards/Coin").IsValid());
     }},
    {"SoundDefinition", "Sounds/GameSounds.json", R"("duration": 0.14)", R"("duration": 1e9)",
     "Sounds/GameSounds.json: sounds[0].layers[0].duration: expected a number from 0.001 to "
     "10; using 0.1.",
     [](Engine::Runtime& rt, const Baseline&) {
         EXPECT_NE(Audio(rt).Clips().Find("Win"), nullptr);
         EXPECT_NE(Audio(rt).Clips().Find("ButtonClick"), nullptr);
     }},
    {"AnimatorController", "Animations/Enemy.json", R"("speed": 1)", R"("speed": "fast")",
     "Animations/Enemy.json: states[1].speed: expected a number from -100 to 100; using 1.",
     [](Engine::Runtime& rt, const Baseline&) {
         const auto controller =
             rt.GetResources().Load<Engine::AnimatorController>("Animations/Enemy");
         ASSERT_NE(controller, nullptr);
         EXPECT_EQ(controller->States().size(), 2u);
         EXPECT_EQ(controller->Transitions().size(), 1u);
     }},
    {"ActionMap", "Input/InputSystem_Actions.json", R"("initialStateCheck": true)",
     R"("initialStateCheck": "yes")",
     "Input/InputSystem_Actions.json: maps[0].actions[0].initialStateCheck: expected true or "
     "false; using false.",
     [](Engine::Runtime& rt, const Baseline&) {
         // The map as the input reader reads it: every action is there.
         Inputs::InputSystem_Actions actions(rt.GetResources());
         EXPECT_NE(actions.Player().TouchPosition, nullptr);
         EXPECT_NE(actions.Player().Touch, nullptr);
     }},
    {"DataAsset", "PlayerDataContainers/PlayerDataContainer.json", R"("_maxHealth": 1000.0)",
     R"("_maxHealth": "lots")",
     "PlayerDataContainers/PlayerDataContainer.json: _maxHealth: expected a number; using 100.",
     [](Engine::Runtime& rt, const Baseline&) {
         // The file authors 1000; 100 is the fallback that the message names.
         EXPECT_EQ(Wallet(rt).MaxHealth(), 100.0f);
         EXPECT_EQ(Wallet(rt).MenuCoin().Value(), 100);  // the authored default, no save yet
     }},
    {"SoundModelVoices", "Sounds/SoundModels.json", R"("Voices": 3)", R"("Voices": 1000000000)",
     "Sounds/SoundModels.json: _soundModels[4].Voices: expected an integer from 1 to 16; "
     "using 1.",
     [](Engine::Runtime& rt, const Baseline& unspoiled) {
         // One model drops from 3 voices to 1, so 20 unspoiled voices would become 18.
         EXPECT_EQ(Voices(rt), unspoiled.voices - 3 + 1);
     }},
    {"SavedNumberTooLarge", "", "", "",
     "Saved data under \"player_save_key\" could not be read (not valid JSON",
     [](Engine::Runtime& rt, const Baseline&) {
         EXPECT_EQ(Wallet(rt).MenuCoin().Value(), 100);
         // 1e999 is beyond the range of a double, and the record is refused as a whole: Gem reads
         // 10, not the 0 stored beside the bad number.
         EXPECT_EQ(Wallet(rt).Gem().Value(), 10);
     },
     R"({"MenuCoin":1e999,"Gem":0})"},
    {"SavedNumberHuge", "", "", "",
     "Saved data under \"player_save_key\" could not be read (not valid JSON",
     [](Engine::Runtime& rt, const Baseline&) { EXPECT_EQ(Wallet(rt).MenuCoin().Value(), 100); },
     "{\"MenuCoin\":" + std::string(1'000'000, '9') + ",\"Gem\":0}"},
};

// The case names become test names, which GoogleTest wants unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Readers, ContentFaultTest, ::testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Quillbarrow::Tests
