#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/RuntimeAssembly.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/Tutorials/TutorialObjects.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"
#include "Tests/Support/TempDirectory.h"

namespace {

using namespace Quillbarrow;
using Enums::GameState;

constexpr int GameHeight = 960;

// The game as the app assembles it headless (fake clock, software-drawn offscreen frame), with
// SDL's pointer path so the fight is started by a click on the shop's fight button.
class Battle {
public:
    Battle() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
        }
        App::RuntimeSettings settings;
        settings.backends = App::RuntimeBackends::Headless();
        settings.backends.pointer = App::RuntimeBackends::Pointer::Sdl;
        settings.dataDirectory = _data.Path();
        _game = App::RuntimeAssembly::Assemble(settings);
        SkipTutorials();
    }
    ~Battle() {
        _game = {};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    Engine::Runtime& Rt() { return *_game.runtime; }

    // The board filled, the shop closed by its fight button, and the wave walking in.
    bool StartFight(int framesIntoTheWave) {
        Rt().Scenes().LoadSceneAsync("Game");
        Rt().RunFrames(1);
        if (!Rt().RunUntil([&] { return State() == GameState::Stop; }, 600)) {
            return false;
        }
        Rt().RunFrames(70);  // the shop panel's slide
        Click(CentreOf("FightButton"));
        if (State() != GameState::Start) {
            return false;
        }
        Rt().RunFrames(framesIntoTheWave);
        return true;
    }

private:
    GameState State() {
        auto* game = Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
        return game ? game->GameState().Value() : GameState::Stop;
    }
    void SkipTutorials() {
        auto& store = Rt().GetModule<Engine::Preferences>();
        Engine::Resources resources(Engine::Resources::DefaultContentRoot());
        const char* path = Scenes::Tutorials::TutorialObjects::GameTutorialsPath;
        for (const auto& tutorial :
             Tutorials::WaveInfoModelReader::Read(resources.ReadText(path).value_or("{}"), path)) {
            store.SetString(tutorial.key, R"({"IsDone":true})");
        }
    }
    Engine::Float2 CentreOf(const char* name) {
        for (auto* rect : Rt().Scenes().ActiveScene()->FindAll<Engine::RectTransform>()) {
            if (rect->Owner().Name() == name) {
                const auto corners = rect->WorldCorners();
                return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
            }
        }
        throw std::runtime_error(std::string("no ") + name);
    }
    void Click(Engine::Float2 at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(at.x);
            event.button.y = GameHeight - static_cast<int>(at.y);
            SDL_PushEvent(&event);
            Rt().RunFrame();
        }
    }

    Tests::TempDirectory _data;
    App::AssembledRuntime _game;
};

// One whole frame of the first battle's wave: every system, scene callback, UI and the draw,
// rasterized by SDL's software renderer into the offscreen frame. The run is a fixed stretch of
// the wave, so the median and the worst frame describe the same play every time.
void BM_BattleFrame(benchmark::State& state) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    Battle battle;
    if (!battle.StartFight(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the fight did not start");
        return;
    }
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.Rt().RunFrame();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_BattleFrame)->Arg(60)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
