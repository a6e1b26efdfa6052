/*
 * Pushes mouse and finger events into SDL and checks what the game's touch actions report for
 * them. The fixture makes one pointer source and shares it: a pump listener feeds SDL events into
 * it, and the input system is built on it. A test queues events, runs frames with Frames, then
 * reads the two actions found in the loaded asset. SDL counts y down from the top, the actions
 * count it up from the bottom.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"
#include "Engine/Input/InputActionAssetReader.h"
#include "Engine/Input/InputSystem.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

using Engine::Float2;

// Events go through SDL's own queue (dummy video driver) and the real pump, source and input
// system, into the game's action map.
class SdlInputTest : public RuntimeFixture {
protected:
    // The mouse's y is turned over within this height (160 from the top reads as 960 - 160 = 800),
    // and finger fractions are multiplied by both sides.
    static constexpr Engine::Int2 GameSize{540, 960};

    SdlInputTest() {
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the whole process, so events left by an earlier test or by the
        // start of video are dropped before the pump can see them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        auto source = std::make_shared<Engine::SdlInputPointerSource>(GameSize);
        auto& pump = Rt().EmplaceModule<Engine::SdlEventPump>();
        pump.AddListener([source](const SDL_Event& event) { source->Feed(event); });
        Rt().EmplaceModule<Engine::InputSystem>(source);
        const auto text = Rt().GetResources().ReadText("Input/InputSystem_Actions.json");
        _asset = Engine::InputActionAssetReader::Read(text.value_or(""), "InputSystem_Actions.json")
                     .asset;
        _asset->Enable();
        position = _asset->FindAction("Player/TouchPosition");
        touch = _asset->FindAction("Player/Touch");
    }
    ~SdlInputTest() override {
        // The asset goes while SDL is still up and before the base class part is destroyed;
        // position and touch point into it and must not be used after this.
        _asset.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    static void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushMouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // x and y are fractions of the window from 0 to 1, not pixels. The default device is an
    // ordinary one, unlike SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
    static void PushFinger(Uint32 type, float x, float y, SDL_FingerID finger = 1,
                           SDL_TouchID device = 3) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.pressure = 1.0f;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    Engine::InputAction* position = nullptr;
    Engine::InputAction* touch = nullptr;

private:
    std::unique_ptr<Engine::InputActionAsset> _asset;
};

TEST_F(SdlInputTest, MouseReachesTouchPositionAndTouchWithOneFrameEdges) {
    PushMouseMotion(100, 160);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 160);
    Frames(1);
    EXPECT_EQ(position->ReadVector2(), (Float2{100, 800})) << "y up from the bottom";
    EXPECT_TRUE(touch->WasPressedThisFrame());
    Frames(1);
    EXPECT_FALSE(touch->WasPressedThisFrame());
    EXPECT_TRUE(touch->IsPressed());

    // The x differs from the press and no motion is sent, so 120 has to come from the button event
    // itself.
    PushMouseButton(SDL_MOUSEBUTTONUP, 120, 160);
    Frames(1);
    EXPECT_TRUE(touch->WasReleasedThisFrame());
    EXPECT_EQ(position->ReadVector2(), (Float2{120, 800}));
    Frames(1);
    EXPECT_FALSE(touch->WasReleasedThisFrame());
}

TEST_F(SdlInputTest, TouchIsCountedOnceDespiteSynthesizedMouseEvents) {
    // Counted by callback, because the frame flags read the same for one press and for two in one
    // frame.
    int presses = 0;
    int releases = 0;
    touch->Started().Add([&](const Engine::InputAction&) { ++presses; });
    touch->Canceled().Add([&](const Engine::InputAction&) { ++releases; });

    // What SDL sends for one tap: the finger, then a mouse copy marked as coming from touch.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.25f);
    // Same spot as the finger: 0.5 * 540 = 270 and 0.25 * 960 = 240, which is 720 from the bottom.
    // The position would be right either way; the counts tell whether the copy was dropped.
    PushMouseMotion(270, 240, SDL_TOUCH_MOUSEID);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);
    Frames(1);
    EXPECT_TRUE(touch->WasPressedThisFrame());
    EXPECT_EQ(position->ReadVector2(), (Float2{270, 720}));

    PushFinger(SDL_FINGERUP, 0.5f, 0.25f);
    PushMouseButton(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID);
    // And a touch copy of a real mouse click, which SDL marks the same way.
    PushFinger(SDL_FINGERDOWN, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID);
    // Taken for a real finger, that last event would leave the touch pressed and raise presses to
    // 2.
    Frames(1);
    EXPECT_TRUE(touch->WasReleasedThisFrame());
    EXPECT_FALSE(touch->IsPressed());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(SdlInputTest, PressAndReleaseInOneFrameReachTheMergedPointer) {
    const Engine::PointerState& pointer = Rt().GetModule<Engine::InputSystem>().Pointer();
    PushFinger(SDL_FINGERDOWN, 0.25f, 0.5f);
    PushFinger(SDL_FINGERUP, 0.25f, 0.5f);
    // Both edges must survive although the finger is already up again when the frame runs.
    Frames(1);
    EXPECT_TRUE(touch->WasPressedThisFrame());
    EXPECT_TRUE(touch->WasReleasedThisFrame());
    EXPECT_TRUE(pointer.pressedThisFrame);
    EXPECT_TRUE(pointer.releasedThisFrame);
    EXPECT_FALSE(pointer.isDown);
    EXPECT_EQ(pointer.position, (Float2{135, 480}));
    Frames(1);
    EXPECT_FALSE(pointer.pressedThisFrame);
    EXPECT_FALSE(pointer.releasedThisFrame);
}

// A square window shows the portrait game letterboxed (scale 1.125, bars of 236.25 points on
// both sides); with the logical size the game window sets, SDL hands over game pixels for the
// mouse and positions inside the game area for fingers.
TEST_F(SdlInputTest, LetterboxedWindowReportsGamePixels) {
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 1080, 1080, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, GameSize.x, GameSize.y);

    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // SDL rescales mouse events only for the renderer's own window, and PushMouseMotion sets no
    // window, so the event is built by hand.
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = 540;
    event.motion.y = 270;
    SDL_PushEvent(&event);
    Frames(1);
    // (540 - 236.25) / 1.125 = 270 across; 270 / 1.125 = 240 down, so 960 - 240 = 720 up.
    EXPECT_EQ(position->ReadVector2(), (Float2{270, 720}));

    PushFinger(SDL_FINGERDOWN, 270.0f / 1080.0f, 0.5f);
    Frames(1);
    const Float2 finger = position->ReadVector2();
    // The finger is at window x 270, so (270 - 236.25) / 1.125 = 30.
    EXPECT_NEAR(finger.x, 30.0f, 1.0f);
    EXPECT_NEAR(finger.y, 480.0f, 1.0f);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace Quillbarrow::Tests
