/*
 * Feeds scripted mouse and touch events to the input system and checks what the game's two player
 * actions report. Events queue up until a frame runs; the frame then updates the actions' state
 * and calls their handlers. The fixture records those calls in a log, so tests can compare the
 * order of notifications as well as the polled state. Actions report nothing until a test enables
 * the asset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/InputActionAssetReader.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedPointerEvents.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

using Engine::Float2;
using Engine::InputAction;

// The game's action map on a scripted pointer, with every notification of both player actions
// recorded as "<action>:<phase>".
class PlayerActionsTest : public RuntimeFixture {
protected:
    // The handlers are attached while the asset is still disabled, so the log misses nothing that
    // follows enabling.
    PlayerActionsTest() {
        Rt().EmplaceModule<Engine::InputSystem>(_events);
        const auto text = Rt().GetResources().ReadText("Input/InputSystem_Actions.json");
        _asset = Engine::InputActionAssetReader::Read(text.value_or(""), "InputSystem_Actions.json")
                     .asset;
        position = _asset->FindAction("Player/TouchPosition");
        touch = _asset->FindAction("Player/Touch");
        Record(*position, "position");
        Record(*touch, "touch");
    }

    void Record(InputAction& action, const std::string& name) {
        // The name is captured by value because the handler outlives this call; the log is reached
        // through the fixture.
        action.Started().Add(
            [this, name](const InputAction&) { log.push_back(name + ":started"); });
        action.Performed().Add(
            [this, name](const InputAction&) { log.push_back(name + ":performed"); });
        action.Canceled().Add(
            [this, name](const InputAction&) { log.push_back(name + ":canceled"); });
    }

    Engine::ScriptedPointerEvents& Events() { return *_events; }
    Engine::InputActionAsset& Asset() { return *_asset; }
    // Afterwards position and touch point at destroyed actions and must not be used; the log stays
    // readable.
    void DestroyAsset() { _asset.reset(); }

    InputAction* position = nullptr;
    InputAction* touch = nullptr;
    std::vector<std::string> log;

private:
    // Shared with the input system, so a test can go on adding events after the module has been
    // created.
    std::shared_ptr<Engine::ScriptedPointerEvents> _events =
        std::make_shared<Engine::ScriptedPointerEvents>();
    // Declared last and therefore destroyed first, while the log that its handlers write to still
    // exists.
    std::unique_ptr<Engine::InputActionAsset> _asset;
};

TEST_F(PlayerActionsTest, PressAndReleaseEdgesHoldForExactlyOneFrame) {
    Asset().Enable();
    // Four frames for each device: down, held, up and idle. The second round reuses the same
    // actions and so also needs the first to have ended fully released.
    for (bool useTouch : {false, true}) {
        SCOPED_TRACE(useTouch ? "touch" : "mouse");
        useTouch ? Events().TouchDown({10, 20}) : Events().MouseDown({10, 20});
        Frames(1);
        EXPECT_TRUE(touch->WasPressedThisFrame());
        EXPECT_FALSE(touch->WasReleasedThisFrame());
        EXPECT_TRUE(touch->IsPressed());
        Frames(1);
        EXPECT_FALSE(touch->WasPressedThisFrame());
        EXPECT_TRUE(touch->IsPressed());

        useTouch ? Events().TouchUp({10, 20}) : Events().MouseUp({10, 20});
        Frames(1);
        EXPECT_TRUE(touch->WasReleasedThisFrame());
        EXPECT_FALSE(touch->IsPressed());
        Frames(1);
        EXPECT_FALSE(touch->WasReleasedThisFrame());
    }
}

TEST_F(PlayerActionsTest, TapInsideOneFrameGivesBothEdgesInOrder) {
    Asset().Enable();
    Events().TouchDown({5, 5});
    Events().TouchUp({5, 5});
    // Both events are handled in this one frame, so the two edges are set although the action is
    // no longer pressed at its end.
    Frames(1);
    EXPECT_TRUE(touch->WasPressedThisFrame());
    EXPECT_TRUE(touch->WasReleasedThisFrame());
    EXPECT_FALSE(touch->IsPressed());
    const std::vector<std::string> expected = {"position:started", "position:performed",
                                               "touch:started", "touch:performed",
                                               "touch:canceled"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlayerActionsTest, MouseAndTouchHeldTogetherCountAsOnePress) {
    Asset().Enable();
    Events().TouchDown({1, 1});
    Events().MouseDown({1, 1});
    Frames(1);
    // The touch goes up while the mouse button is down. The action has two bindings and is
    // released only when the last one lets go.
    Events().TouchUp({1, 1});
    Frames(1);
    EXPECT_FALSE(touch->WasReleasedThisFrame()) << "the mouse still holds it";
    EXPECT_TRUE(touch->IsPressed());
    Events().MouseUp({1, 1});
    Frames(1);
    EXPECT_TRUE(touch->WasReleasedThisFrame());
    // The log confirms it: the second pointer going down adds no start, and the first going up
    // adds no cancel.
    EXPECT_EQ(std::count(log.begin(), log.end(), "touch:started"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "touch:canceled"), 1);
}

TEST_F(PlayerActionsTest, PositionFollowsTheLastMovedPointerAndIgnoresOtherFingers) {
    Asset().Enable();
    Frames(1);
    EXPECT_EQ(position->ReadVector2(), Float2{}) << "nothing reported yet";
    EXPECT_TRUE(log.empty());

    Events().MouseMove({100, 200});
    Frames(1);
    EXPECT_EQ(position->ReadVector2(), (Float2{100, 200}));
    // Finger 7 touched first and drives the position. Finger 8 moves last, yet the result stays at
    // finger 7's (31, 41).
    Events().TouchDown({30, 40}, 7);
    Events().TouchDown({300, 400}, 8);  // a second finger
    Events().TouchMove({31, 41}, 7);
    Events().TouchMove({301, 401}, 8);
    Frames(1);
    EXPECT_EQ(position->ReadVector2(), (Float2{31, 41}));
    EXPECT_EQ(Rt().GetModule<Engine::InputSystem>().Pointer().position, (Float2{31, 41}));

    Events().TouchUp({301, 401}, 8);  // lifting the second finger releases nothing
    Frames(1);
    EXPECT_TRUE(touch->IsPressed());
    // The mouse move gives the first two entries, finger 7 going down the next three and its move
    // the last. Finger 8 adds none.
    const std::vector<std::string> expected = {"position:started",   "position:performed",
                                               "position:performed", "touch:started",
                                               "touch:performed",    "position:performed"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlayerActionsTest, InitialStateCheckReportsAKnownPositionOnEnable) {
    Events().MouseMove({12, 34});
    Frames(1);
    EXPECT_TRUE(log.empty()) << "disabled actions hear nothing";
    // No event follows enabling. The position is reported because the pointer's place is already
    // known and this action asks for an initial state check.
    Asset().Enable();
    Frames(1);
    EXPECT_EQ(position->ReadVector2(), (Float2{12, 34}));
    const std::vector<std::string> expected = {"position:started", "position:performed"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlayerActionsTest, DisablingCancelsAndDropsEdges) {
    Asset().Enable();
    Events().MouseDown({3, 4});
    Frames(1);
    // Drops the entries of the press, so that only what disabling causes remains.
    log.clear();
    // The cancel calls come at once, without another frame, and the press edge of the current
    // frame is gone too.
    Asset().Disable();
    EXPECT_FALSE(touch->WasPressedThisFrame());
    EXPECT_FALSE(touch->IsPressed());
    const std::vector<std::string> expected = {"position:canceled", "touch:canceled"};
    EXPECT_EQ(log, expected);
    // The release arrives while the actions are disabled and must not add to the two cancel
    // entries.
    Events().MouseUp({3, 4});
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PlayerActionsTest, DestroyingTheAssetFromANotificationIsSafe) {
    Asset().Enable();
    // Added after the fixture's recorder, which therefore still logs "touch:started" before the
    // asset goes away. The performed call and the queued release must then reach no one.
    touch->Started().Add([this](const InputAction&) { DestroyAsset(); });
    Events().TouchDown({1, 1});
    Events().TouchUp({1, 1});
    Frames(2);
    const std::vector<std::string> expected = {"position:started", "position:performed",
                                               "touch:started"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlayerActionsTest, HandlerRemovedDuringANotificationIsNotCalled) {
    Asset().Enable();
    int laterCalls = 0;
    // Captured by reference, since the handle is known only once the second handler has been
    // added, after the first one that removes it.
    Engine::InputActionEvent::Handle later = 0;
    touch->Started().Add([&](const InputAction&) { touch->Started().Remove(later); });
    later = touch->Started().Add([&](const InputAction&) { ++laterCalls; });
    Events().MouseDown({1, 1});
    Frames(1);
    EXPECT_EQ(laterCalls, 0);
}

}  // namespace Quillbarrow::Tests
