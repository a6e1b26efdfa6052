#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "App/RuntimeAssembly.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Math/Float2.h"
#include "Engine/Math/Float3.h"
#include "Engine/Math/Int2.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Engine {
class GameObject;
class RecordingAudioBackend;
class SdlOffscreenRenderer;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::Tests {

// The whole game as the app assembles it, headless on the fake clock, with the window's pointer
// path: input is pushed onto SDL's own event queue (dummy video driver) and reaches the game
// through the event pump, the SDL pointer source, the input system and the UI. Saved data goes
// to a fresh directory; the log is captured.
//
//   class MenuTest : public GameFixture {};
//
//   TEST_F(MenuTest, PlayOpensTheBattle) {
//       ASSERT_TRUE(StartGame());                 // build index 0, run until it is active
//       TapOn(*Find("PlayButton"));               // the centre of a UI element, as a touch
//       ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }));
//       DragAt({100, 300}, {400, 300});           // screen pixels, origin bottom-left, y up
//       SaveScreenshot("battle.png");             // the last frame drawn
//       EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
//   }
class GameFixture : public ::testing::Test {
protected:
    // How a pointer gesture reaches SDL: as a finger (the phone) or as the left mouse button.
    enum class Pointer { Touch, Mouse };
    static constexpr int DefaultMaxFrames = 600;

    GameFixture();
    // Runs prepareData on the fresh data directory before the game is assembled on it (a saved
    // store to start from).
    explicit GameFixture(const std::function<void(const std::filesystem::path&)>& prepareData);
    // The same on another content folder (empty: the shipped one), drawn offscreen by SDL's
    // software renderer or only kept as draw lists (no screenshots then).
    GameFixture(const std::function<void(const std::filesystem::path&)>& prepareData,
                const std::filesystem::path& contentRoot,
                App::RuntimeBackends::Render render = App::RuntimeBackends::Render::Offscreen);
    ~GameFixture() override;

    [[nodiscard]] Engine::Runtime& Rt() { return *_game.runtime; }
    [[nodiscard]] Engine::FakeClock& Clock() { return *_game.fakeClock; }
    [[nodiscard]] Engine::LogCapture& Logs() { return _log; }
    [[nodiscard]] Engine::RecordingAudioBackend& Audio() { return *_game.recordedAudio; }
    [[nodiscard]] Engine::SdlOffscreenRenderer& Screen() { return *_game.offscreen; }
    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return _data.Path(); }

    // Loads the named scene (empty: build index 0, as the app starts) and runs frames until it
    // is active; false when it never became active.
    bool StartGame(const std::string& scene = {}, int maxFrames = DefaultMaxFrames);
    // Quits the game and assembles it again on the same data directory, as the next launch
    // does: the saved store is read afresh. No scene is loaded yet.
    void Relaunch();
    [[nodiscard]] std::string SceneName() const;
    // The first object of that name in the active scene, or null.
    [[nodiscard]] Engine::GameObject* Find(const std::string& name) const;

    void Frames(int count) { Rt().RunFrames(count); }
    // Runs frames until the predicate holds (checked before each frame); false at the limit.
    template <class Predicate>
    bool RunUntil(Predicate&& done, int maxFrames = DefaultMaxFrames) {
        return Rt().RunUntil(std::forward<Predicate>(done), maxFrames);
    }

    // Gestures at screen points (game pixels, origin bottom-left, y up). Each pushes its SDL
    // events and runs one frame per step: a tap presses and releases within one frame; a drag
    // presses, moves in even steps (a frame each) and releases.
    void PressAt(Engine::Float2 point, Pointer pointer = Pointer::Touch);
    void MoveTo(Engine::Float2 point, Pointer pointer = Pointer::Touch);
    void ReleaseAt(Engine::Float2 point, Pointer pointer = Pointer::Touch);
    void TapAt(Engine::Float2 point, Pointer pointer = Pointer::Touch);
    void DragAt(Engine::Float2 from, Engine::Float2 to, int steps = 8,
                Pointer pointer = Pointer::Touch);
    // Taps the centre of a UI element's rectangle, or the screen point of a world point under
    // the main camera.
    void TapOn(const Engine::GameObject& uiElement, Pointer pointer = Pointer::Touch);
    void TapAtWorld(Engine::Float3 worldPoint, Pointer pointer = Pointer::Touch);
    // Draws a chain through the board's cells (column, row) as one press, a move per cell and a
    // release; false when a cell is not on the board.
    bool DrawChain(const std::vector<Engine::Int2>& cells, Pointer pointer = Pointer::Touch);
    [[nodiscard]] static Engine::Float2 ScreenPointOf(const Engine::GameObject& uiElement);
    [[nodiscard]] static Engine::Float2 ScreenPointOfWorld(Engine::Float3 worldPoint);

    // Saves the last frame drawn as Screenshots/<name> under the test's working directory and
    // returns the path; a failed write fails the test.
    std::filesystem::path SaveScreenshot(const std::string& name);

private:
    enum class Edge { Down, Move, Up };
    void Push(Edge edge, Engine::Float2 point, Pointer pointer);

    Engine::LogCapture _log;
    TempDirectory _data;
    std::filesystem::path _contentRoot;
    App::RuntimeBackends::Render _render = App::RuntimeBackends::Render::Offscreen;
    App::AssembledRuntime _game;
};

}  // namespace Quillbarrow::Tests
