#include <gtest/gtest.h>

#include "Engine/Render/DebugDraw.h"
#include "Tests/Engine/Render/RenderFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class DebugDrawTest : public RenderFixture {
protected:
    void SetUp() override {
        LoadScene("Lines", [](Scene& scene) { AddCamera(scene); });
    }
};

TEST_F(DebugDrawTest, ALineIsAThinTurnedRectangleBetweenItsEndsOnScreen) {
    // 96 pixels a unit; the world origin is the target's centre (270, 480), y down.
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, Color(1, 0, 0));
    Frames(1);
    const auto sprites = Backend().Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_FLOAT_EQ(sprites[0].center.x, 270.0f);
    EXPECT_FLOAT_EQ(sprites[0].center.y, 432.0f);
    EXPECT_FLOAT_EQ(sprites[0].size.x, 96.0f);
    EXPECT_FLOAT_EQ(sprites[0].size.y, DebugDraw::LineWidthPixels);
    EXPECT_FLOAT_EQ(sprites[0].rotation, -90.0f);
    EXPECT_EQ(sprites[0].color, Color(1, 0, 0));
}

TEST_F(DebugDrawTest, ALineShowsOneFrameOrForItsDuration) {
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::White());
    DebugDraw::Line({0, 0, 0}, {2, 0, 0}, Color::White(), 0.5f);
    Frames(1);
    EXPECT_EQ(Backend().Sprites().size(), 2u);
    Frames(1);
    EXPECT_EQ(Backend().Sprites().size(), 1u);
    Frames(28);  // 30 frames of 1/60 s: the half second runs out in this one, still drawn
    EXPECT_EQ(Backend().Sprites().size(), 1u);
    Frames(1);
    EXPECT_EQ(Backend().Sprites().size(), 0u);
    EXPECT_TRUE(Render().DebugLines().empty());
}

}  // namespace
}  // namespace Quillbarrow::Tests
