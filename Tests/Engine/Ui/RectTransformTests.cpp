/*
 * Checks how anchors, pivot, size and transform determine where a rectangle lies on a 540 by 960
 * screen with y pointing up. The layout turns an anchored position into a world position, and
 * moving the transform feeds back into the anchored position. The tests read both sides, along
 * with the corners and point containment, so an error in either direction shows.
 */
#include <gtest/gtest.h>

#include "Tests/Engine/Ui/UiFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchoredPositionPlacesThePivotOnTheScreen) {
    struct Case {
        Float2 anchor;
        Float2 position;
        Float2 world;
    };
    // The world point is the anchor's fraction of the screen plus the position. Anchor 1, 1 with
    // -46, -46 gives 540 - 46 = 494 and 960 - 46 = 914.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.0f, 0.0f}, {270.0f, 480.0f}},
        {{0.0f, 0.0f}, {50.0f, 60.0f}, {50.0f, 60.0f}},
        {{1.0f, 1.0f}, {-46.0f, -46.0f}, {494.0f, 914.0f}},
        {{0.5f, 0.0f}, {0.0f, 220.0f}, {270.0f, 220.0f}},
    };
    std::vector<RectTransform*> rects;
    LoadScene("Anchors", [&](Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        for (const Case& c : cases) {
            rects.push_back(AddRect(canvas, "Rect", c.position, {10, 10}, c.anchor)
                                .GetComponent<RectTransform>());
        }
    });
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Float3 world = rects[i]->GetTransform().Position();
        EXPECT_FLOAT_EQ(world.x, cases[i].world.x) << i;
        EXPECT_FLOAT_EQ(world.y, cases[i].world.y) << i;
        EXPECT_EQ(rects[i]->AnchoredPosition(), cases[i].position) << i;
    }
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndPivotsShiftTheRectangle) {
    RectTransform* stretched = nullptr;
    RectTransform* corner = nullptr;
    LoadScene("Stretch", [&](Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        GameObject& panel = AddRect(canvas, "Panel", {0, 0}, {0, 0});
        stretched = panel.GetComponent<RectTransform>();
        // With anchors apart, the size delta is added to the span between them instead of being
        // the size itself: 540 - 40 = 500 and 960 - 60 = 900.
        stretched->SetAnchors({0, 0}, {1, 1});
        stretched->SetSizeDelta({-40, -60});
        corner = AddRect(panel, "Corner", {0, 0}, {100, 50}, {1, 1}).GetComponent<RectTransform>();
        // A pivot at the top right hangs the rectangle down and left from its anchor point. Corner
        // 2 is the top right and sits on the panel's corner; corner 0 is the bottom left, 100 and
        // 50 away.
        corner->SetPivot({1, 1});
    });
    EXPECT_EQ(stretched->Size(), Float2(500, 900));
    const auto corners = corner->WorldCorners();
    // The panel's top-right corner lies 20 and 30 pixels in from the screen's.
    EXPECT_FLOAT_EQ(corners[2].x, 520.0f);
    EXPECT_FLOAT_EQ(corners[2].y, 930.0f);
    EXPECT_FLOAT_EQ(corners[0].x, 420.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 880.0f);
    EXPECT_TRUE(corner->ContainsScreenPoint({470, 900}));
    EXPECT_FALSE(corner->ContainsScreenPoint({410, 900}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangleAndItStaysMoved) {
    RectTransform* rect = nullptr;
    LoadScene("Move", [&](Scene& scene) {
        rect = AddRect(AddCanvas(scene), "Anchor", {0, 0}, {20, 20}, {0, 0})
                   .GetComponent<RectTransform>();
    });
    rect->GetTransform().SetPosition({123.0f, 456.0f, 0.0f});
    EXPECT_EQ(rect->AnchoredPosition(), Float2(123, 456));
    // These frames give the layout a chance to run. It must keep the moved position and not
    // restore the old one.
    Frames(2);
    EXPECT_EQ(rect->GetTransform().Position(), Float3(123.0f, 456.0f, 0.0f));
    rect->SetAnchoredPosition({10, 20});
    Frames(1);
    EXPECT_EQ(rect->GetTransform().Position(), Float3(10.0f, 20.0f, 0.0f));
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAroundThePivot) {
    RectTransform* rect = nullptr;
    LoadScene("Scale", [&](Scene& scene) {
        rect = AddRect(AddCanvas(scene), "Box", {0, 0}, {100, 40}).GetComponent<RectTransform>();
    });
    rect->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Doubling the scale widens the half width from 50 to 100, so 95 is inside and 105 outside.
    EXPECT_TRUE(rect->ContainsScreenPoint({270 + 95, 480}));
    EXPECT_FALSE(rect->ContainsScreenPoint({270 + 105, 480}));
    rect->GetTransform().SetLocalRotation(90.0f);
    // After a quarter turn the long side is vertical: 95 upwards is inside, while sideways the box
    // reaches only 40.
    EXPECT_TRUE(rect->ContainsScreenPoint({270, 480 + 95}));
    EXPECT_FALSE(rect->ContainsScreenPoint({270 + 95, 480}));
    const RectTransform::TargetQuad quad = rect->ToTarget(960.0f);
    // The target's y axis points down, so the angle changes sign. The size includes the scale but
    // not the rotation.
    EXPECT_FLOAT_EQ(quad.rotation, -90.0f);
    EXPECT_EQ(quad.size, Float2(200, 80));
}

}  // namespace
}  // namespace Quillbarrow::Tests
