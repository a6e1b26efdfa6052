/*
 * Runs the assembled game for a test and feeds it gestures through SDL's event queue. The
 * constructor starts SDL video, empties the queue and assembles the game on the prepared data
 * directory; a scene becomes active only after StartGame. The gesture methods end in Push, which
 * turns a point measured from the bottom left into an SDL event, and then run a frame so that the
 * game can read it. Taps on UI elements, world points and board cells first work out such a screen
 * point. The destructor takes the game down before SDL.
 */
#include "Tests/EndToEnd/Support/GameFixture.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <stdexcept>

#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Concretes/Managers/GridManager.h"

namespace Quillbarrow::Tests {

using Engine::Float2;
using Engine::Float3;

namespace {

// Down, move and up events carry the same two ids, so they read as one finger's gesture.
constexpr SDL_TouchID TouchDevice = 1;
constexpr SDL_FingerID Finger = 1;

App::RuntimeSettings HeadlessWithSdlPointer(const std::filesystem::path& data,
                                            const std::filesystem::path& content,
                                            App::RuntimeBackends::Render render) {
    App::RuntimeSettings settings;
    settings.contentRoot = content;
    // The headless set comes first because it replaces the whole backends value; the pointer and
    // render choices would be lost if they were set before it.
    settings.backends = App::RuntimeBackends::Headless();
    settings.backends.pointer = App::RuntimeBackends::Pointer::Sdl;
    settings.backends.render = render;
    settings.dataDirectory = data;
    return settings;
}

}  // namespace

GameFixture::GameFixture() : GameFixture([](const std::filesystem::path&) {}) {}

GameFixture::GameFixture(const std::function<void(const std::filesystem::path&)>& prepareData)
    : GameFixture(prepareData, {}) {}

GameFixture::GameFixture(const std::function<void(const std::filesystem::path&)>& prepareData,
                         const std::filesystem::path& contentRoot,
                         App::RuntimeBackends::Render render)
    : _contentRoot(contentRoot), _render(render) {
    // SDL counts the starts of a subsystem, and the destructor's quit gives this one back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // The queue belongs to the process, not to the fixture, so events left by an earlier test
    // would otherwise reach this game as input.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    prepareData(_data.Path());
    _game =
        App::RuntimeAssembly::Assemble(HeadlessWithSdlPointer(_data.Path(), _contentRoot, _render));
}

GameFixture::~GameFixture() {
    // As a member, the game would otherwise outlive this body and be destroyed after SDL video has
    // quit, while its pointer source and renderer are built on SDL.
    _game = {};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameFixture::StartGame(const std::string& scene, int maxFrames) {
    Engine::SceneManager& scenes = Rt().Scenes();
    if (scene.empty()) {
        scenes.LoadSceneAsync(0);
    } else {
        scenes.LoadSceneAsync(scene);
    }
    // The load is only requested above and completes while frames run. The active scene is fetched
    // anew at each check because the load replaces it.
    return RunUntil(
        [&] {
            const Engine::Scene* active = scenes.ActiveScene();
            return active && (scene.empty() ? active->BuildIndex() == 0 : active->Name() == scene);
        },
        maxFrames);
}

void GameFixture::Relaunch() {
    // The old game goes first: assigning the new one directly would assemble it while the old one
    // still had the same data directory open.
    _game = {};
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    _game =
        App::RuntimeAssembly::Assemble(HeadlessWithSdlPointer(_data.Path(), _contentRoot, _render));
}

std::string GameFixture::SceneName() const {
    return _game.runtime->Scenes().ActiveSceneName();
}

Engine::GameObject* GameFixture::Find(const std::string& name) const {
    Engine::Scene* active = _game.runtime->Scenes().ActiveScene();
    Engine::GameObject* found = nullptr;
    if (active) {
        active->ForEachObject([&](Engine::GameObject& object) {
            // The walk goes on after a match, so this test keeps the first object of that name
            // rather than the last.
            if (!found && object.Name() == name) {
                found = &object;
            }
        });
    }
    return found;
}

// SDL measures y downwards from the top, so y is flipped here. A finger's position is a fraction
// of the window, a mouse's is in whole pixels: on a screen 800 high, y = 300 becomes 0.625 for a
// finger and 500 for the mouse.
void GameFixture::Push(Edge edge, Float2 point, Pointer pointer) {
    const auto width = static_cast<float>(App::RuntimeAssembly::GameSize.x);
    const auto height = static_cast<float>(App::RuntimeAssembly::GameSize.y);
    SDL_Event event{};
    if (pointer == Pointer::Touch) {
        event.type = edge == Edge::Down ? SDL_FINGERDOWN
                     : edge == Edge::Up ? SDL_FINGERUP
                                        : SDL_FINGERMOTION;
        event.tfinger.touchId = TouchDevice;
        event.tfinger.fingerId = Finger;
        event.tfinger.x = point.x / width;
        event.tfinger.y = 1.0f - point.y / height;
        event.tfinger.pressure = edge == Edge::Up ? 0.0f : 1.0f;
    } else if (edge == Edge::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(std::lround(point.x));
        event.motion.y = static_cast<int>(std::lround(height - point.y));
    } else {
        event.type = edge == Edge::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = edge == Edge::Down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(std::lround(point.x));
        event.button.y = static_cast<int>(std::lround(height - point.y));
    }
    // SDL returns 1 for a queued event, 0 for one dropped by a filter and a negative number on
    // error, so a filtered event fails the test too. The assertion leaves only this method; the
    // caller still runs its frame.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void GameFixture::PressAt(Float2 point, Pointer pointer) {
    Push(Edge::Down, point, pointer);
    Frames(1);
}

void GameFixture::MoveTo(Float2 point, Pointer pointer) {
    Push(Edge::Move, point, pointer);
    Frames(1);
}

void GameFixture::ReleaseAt(Float2 point, Pointer pointer) {
    Push(Edge::Up, point, pointer);
    Frames(1);
}

void GameFixture::TapAt(Float2 point, Pointer pointer) {
    Push(Edge::Down, point, pointer);
    Push(Edge::Up, point, pointer);
    Frames(1);
}

void GameFixture::DragAt(Float2 from, Float2 to, int steps, Pointer pointer) {
    PressAt(from, pointer);
    for (int i = 1; i <= steps; ++i) {
        // From (100, 300) to (400, 300) in 8 steps, x goes 137.5, 175 and so on, and the last step
        // lands on the target itself. With the press and the release that makes 10 frames. With
        // zero steps the drag is a press and a release without a move.
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), pointer);
    }
    ReleaseAt(to, pointer);
}

void GameFixture::TapOn(const Engine::GameObject& uiElement, Pointer pointer) {
    TapAt(ScreenPointOf(uiElement), pointer);
}

void GameFixture::TapAtWorld(Float3 worldPoint, Pointer pointer) {
    TapAt(ScreenPointOfWorld(worldPoint), pointer);
}

bool GameFixture::DrawChain(const std::vector<Engine::Int2>& cells, Pointer pointer) {
    Engine::Scene* scene = Rt().Scenes().ActiveScene();
    const auto* grid = scene ? scene->FindFirst<Managers::GridManager>() : nullptr;
    if (!grid || cells.empty()) {
        return false;
    }
    // Every cell is turned into a point before the press, so an unknown cell returns false with no
    // event sent and no chain left half drawn. Three cells then take four frames: press, two
    // moves, release.
    std::vector<Float2> points;
    for (const Engine::Int2 cell : cells) {
        const Controllers::NodeController* node = grid->NodeAt(cell.x, cell.y);
        if (!node) {
            return false;
        }
        points.push_back(ScreenPointOfWorld(node->Transform().Position()));
    }
    PressAt(points.front(), pointer);
    for (std::size_t i = 1; i < points.size(); ++i) {
        MoveTo(points[i], pointer);
    }
    ReleaseAt(points.back(), pointer);
    return true;
}

// Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and (300,
// 260) give (200, 230). The corners serve as screen pixels directly, without the camera. An object
// without a RectTransform fails the test but still returns a point, so the caller carries on.
Float2 GameFixture::ScreenPointOf(const Engine::GameObject& uiElement) {
    const auto* rect = uiElement.GetComponent<Engine::RectTransform>();
    if (!rect) {
        ADD_FAILURE() << "\"" << uiElement.Name() << "\" has no RectTransform";
        return {};
    }
    const auto corners = rect->WorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

Float2 GameFixture::ScreenPointOfWorld(Float3 worldPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        ADD_FAILURE() << "no main camera to find a world point with";
        return {};
    }
    const Float3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

std::filesystem::path GameFixture::SaveScreenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::current_path() / "Screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    std::string error;
    // A failed write is reported without stopping the test, and the path is returned either way.
    EXPECT_TRUE(Screen().SavePng(file, error)) << error;
    return file;
}

}  // namespace Quillbarrow::Tests
