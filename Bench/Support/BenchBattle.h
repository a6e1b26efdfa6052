#pragma once

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "App/RuntimeAssembly.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/Tutorials/TutorialObjects.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Bench {

// The game as the app assembles it headless (fake clock), with SDL's pointer path so the battle
// is played by mouse events through SDL's queue; the battle tutorials are marked done.
class BenchBattle {
public:
    static constexpr int GameHeight = 960;

    explicit BenchBattle(
        App::RuntimeBackends::Render render = App::RuntimeBackends::Render::Offscreen,
        std::filesystem::path contentRoot = Engine::Resources::DefaultContentRoot())
        : _contentRoot(std::move(contentRoot)) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
        }
        App::RuntimeSettings settings;
        settings.backends = App::RuntimeBackends::Headless();
        settings.backends.pointer = App::RuntimeBackends::Pointer::Sdl;
        settings.backends.render = render;
        settings.dataDirectory = _data.Path();
        settings.contentRoot = _contentRoot;
        _game = App::RuntimeAssembly::Assemble(settings);
        SkipTutorials();
    }
    ~BenchBattle() {
        _game = {};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    Engine::Runtime& Rt() { return *_game.runtime; }
    // The software renderer's frame; null when the draw list is only kept.
    Engine::SdlOffscreenRenderer* Offscreen() { return _game.offscreen; }

    // The progress a battle starts from (chapter and level counted from 0), saved as the game
    // saves it, before the battle scene is loaded.
    void SaveProgress(int chapter, int level) {
        Rt().GetModule<Engine::Preferences>().SetString(
            std::string(Helpers::ConstHelper::ChapterLevelKey),
            "{\"ChapterCount\":" + std::to_string(chapter) + ",\"EndlessChapterCount\":" +
                std::to_string(chapter) + ",\"LevelCount\":" + std::to_string(level) + "}");
    }

    Enums::GameState State() {
        auto* game = Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
        return game ? game->GameState().Value() : Enums::GameState::Stop;
    }

    // The battle scene loaded, its board filled and the shop slid in.
    bool OpenTheShop() {
        Rt().Scenes().LoadSceneAsync("Game");
        Rt().RunFrames(1);
        if (!Rt().RunUntil([&] { return State() == Enums::GameState::Stop; }, 600)) {
            return false;
        }
        Rt().RunFrames(70);  // the shop panel's slide
        return true;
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

    // A left-button event at a point in game pixels (y up), pushed onto SDL's queue.
    static void Push(Uint32 type, Engine::Float2 at) {
        SDL_Event event{};
        event.type = type;
        const int x = static_cast<int>(at.x);
        const int y = GameHeight - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

private:
    void SkipTutorials() {
        auto& store = Rt().GetModule<Engine::Preferences>();
        Engine::Resources resources(_contentRoot);
        const char* path = Scenes::Tutorials::TutorialObjects::GameTutorialsPath;
        for (const auto& tutorial :
             Tutorials::WaveInfoModelReader::Read(resources.ReadText(path).value_or("{}"), path)) {
            store.SetString(tutorial.key, R"({"IsDone":true})");
        }
    }

    std::filesystem::path _contentRoot;
    Tests::TempDirectory _data;
    App::AssembledRuntime _game;
};

}  // namespace Quillbarrow::Bench
