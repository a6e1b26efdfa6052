/*
 * Feeds scripted mouse and touch events to the input system and checks what InputReader reports
 * after each frame. Events queued on the shared pointer source take effect in the next frame, so
 * tests queue first, step, then read. The last two tests turn to the action map behind the reader,
 * once with malformed JSON and once with the shipped asset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedPointerEvents.h"
#include "Scripts/Concretes/Inputs/InputReader.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Float2;

class InputReaderTest : public RuntimeFixture {
protected:
    InputReaderTest() {
        Rt().EmplaceModule<Engine::InputSystem>(_pointer);
        _reader = std::make_unique<Inputs::InputReader>(
            Rt().GetResources());  // joins the input system made above
    }

    struct Edges {
        bool down;
        bool up;
        bool operator==(const Edges&) const = default;
    };
    // Steps first and reads straight after, as the two edges hold only for the frame just run.
    Edges Frame() {
        Frames(1);
        return {_reader->IsTouchDown(), _reader->IsTouchUp()};
    }

    // Shared with the input system, so a test can go on queueing events after handing it over.
    // Members are initialised before the constructor body, so it exists by the time it is passed
    // on.
    std::shared_ptr<Engine::ScriptedPointerEvents> _pointer =
        std::make_shared<Engine::ScriptedPointerEvents>();
    std::unique_ptr<Inputs::InputReader> _reader;
};

TEST_F(InputReaderTest, PressAndReleaseAreEachTrueForOneFrame) {
    EXPECT_EQ(Frame(), (Edges{false, false}));
    _pointer->MouseDown({10, 20});
    EXPECT_EQ(Frame(), (Edges{true, false}));
    EXPECT_EQ(Frame(), (Edges{false, false}));  // still held
    _pointer->MouseUp({10, 20});
    EXPECT_EQ(Frame(), (Edges{false, true}));
    EXPECT_EQ(Frame(), (Edges{false, false}));
    _pointer->TouchDown({5, 5});
    _pointer->TouchUp({5, 5});
    EXPECT_EQ(Frame(), (Edges{true, true}));  // a tap inside one frame shows both
    EXPECT_EQ(Frame(), (Edges{false, false}));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(InputReaderTest, PositionFollowsMouseAndTouchFromZero) {
    Frames(1);
    EXPECT_EQ(_reader->TouchPosition(), (Float2{0, 0}));
    _pointer->MouseMove({120, 340});
    Frames(1);
    EXPECT_EQ(_reader->TouchPosition(), (Float2{120, 340}));
    _pointer->TouchDown({50, 60});
    // Queued in the same frame as the press at (50, 60); the later position is the one reported.
    _pointer->TouchMove({55, 70});
    Frames(1);
    EXPECT_EQ(_reader->TouchPosition(), (Float2{55, 70}));
}

TEST_F(InputReaderTest, AGoneReaderIsNoLongerCalledAndABrokenMapReadsNothing) {
    _reader.reset();
    _pointer->MouseMove({1, 1});
    _pointer->MouseDown({1, 1});
    // Delivers the events after the reader is gone; the test only has to get through these frames.
    Frames(2);

    // "maps" is a number where a list is expected. That logs a warning, the missing Player map
    // logs an error, and the action is left null instead of the constructor throwing.
    Inputs::InputSystem_Actions broken("{\"maps\": 3}");
    EXPECT_EQ(broken.Player().Touch, nullptr);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning,
                                "Input/InputSystem_Actions.json: maps: expected a list"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "no map \"Player\""));
}

TEST_F(InputReaderTest, TheShippedMapHasEveryActionAndScheme) {
    Inputs::InputSystem_Actions actions(Rt().GetResources());
    EXPECT_NE(actions.Player().TouchPosition, nullptr);
    EXPECT_NE(actions.Player().Touch, nullptr);
    EXPECT_NE(actions.UI().TrackedDeviceOrientation, nullptr);
    EXPECT_NE(actions.KeyboardMouseScheme(), nullptr);
    EXPECT_NE(actions.GamepadScheme(), nullptr);
    EXPECT_NE(actions.TouchScheme(), nullptr);
    EXPECT_NE(actions.JoystickScheme(), nullptr);
    EXPECT_NE(actions.XRScheme(), nullptr);
    // Finding the actions is not enough; reading the shipped map must log no error either.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
