/*
 * Checks the debug lines that DrawSquare and DrawCross leave behind; the helpers are given no
 * renderer, so the fixture first puts a RenderModule with a headless backend into the runtime and
 * the tests read its line list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Render/RenderModule.h"
#include "Scripts/Concretes/Helpers/DrawExtensions.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;
using Helpers::DrawExtensions;

class DrawExtensionsTest : public RuntimeFixture {
protected:
    RenderModule& render = Rt().EmplaceModule<RenderModule>(std::make_unique<HeadlessRenderer>());
};

TEST_F(DrawExtensionsTest, SquareOutlinesItsFourEdgesInTheCentresDepthForItsDuration) {
    DrawExtensions::DrawSquare({1, 2, 3}, 2.0f, Color(0, 1, 0), 4.0f);
    const auto& lines = render.DebugLines();
    ASSERT_EQ(lines.size(), 4u);
    // Centre (1, 2) and side 2 give x from 0 to 2 and y from 1 to 3, with z kept at 3.
    const Float3 corners[] = {{0, 1, 3}, {2, 1, 3}, {2, 3, 3}, {0, 3, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].from, corners[i]);
        // The modulo closes the outline: the last edge runs from corner 3 back to corner 0.
        EXPECT_EQ(lines[i].to, corners[(i + 1) % 4]);
        EXPECT_DOUBLE_EQ(lines[i].endTime, Rt().GetTime().TimeSinceStart() + 4.0);
        EXPECT_EQ(lines[i].color, Color(0, 1, 0));
    }
}

TEST_F(DrawExtensionsTest, CrossDrawsBothDiagonalsForOneFrame) {
    // No duration is passed, so the lines are gone after the next frame.
    DrawExtensions::DrawCross({0, 0, 0}, 2.0f, Color::White());
    const auto& lines = render.DebugLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (Float3{-1, -1, 0}));
    EXPECT_EQ(lines[0].to, (Float3{1, 1, 0}));
    EXPECT_EQ(lines[1].from, (Float3{-1, 1, 0}));
    EXPECT_EQ(lines[1].to, (Float3{1, -1, 0}));
    Frames(1);
    EXPECT_TRUE(render.DebugLines().empty());
}

}  // namespace
}  // namespace Quillbarrow::Tests
