/*
 * Compares the cheap bounds test with the exact Overlaps test. Hand-made pairs that touch, overlap
 * or carry odd sizes must be let through in both argument orders. After them, 20000 random pairs
 * check the one rule that matters: an overlapping pair may not be turned away by its bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "Engine/Physics2D/WorldShape2D.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Float2;
using Engine::WorldShape2D;

WorldShape2D Box(Float2 center, Float2 halfExtents, float degrees = 0.0f) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    WorldShape2D shape;
    shape.center = center;
    shape.halfExtents = halfExtents;
    shape.axisX = {std::cos(radians), std::sin(radians)};
    // axisY is axisX after a quarter turn, (x, y) to (-y, x), so the two stay perpendicular at
    // every angle.
    shape.axisY = {-shape.axisX.y, shape.axisX.x};
    return shape;
}

WorldShape2D Circle(Float2 center, float radius) {
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

bool Meet(const WorldShape2D& a, const WorldShape2D& b) {
    return Engine::BoundsMeet(a, Engine::BoundsReach(a), b, Engine::BoundsReach(b));
}

// The bounds test runs before the exact one and must never turn away a pair that overlaps,
// least of all the ones that only just touch: cards side by side on the board, turned shapes
// corner to corner.
TEST(ShapeBounds, NeverRejectAPairThatOverlapsAndPassOverPlainlyApartOnes) {
    struct Case {
        const char* name;
        WorldShape2D a;
        WorldShape2D b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The distances are chosen to be tight. Two diamonds of half extent 1 reach sqrt(2) each, so
    // their tips touch at 2 * sqrt(2); the circles lie sqrt(0.36 + 0.64) = 1 apart, the sum of
    // their radii. Extent -8.5 taken by magnitude puts that box's near edge at 9 - 8.5 = 0.5,
    // inside the first box. Comparisons with NaN are false, so an undefined radius must end in
    // "meet", not in a rejection.
    const std::vector<Case> touching = {
        {"cards edge to edge", Box({0.0f, 0.0f}, {0.35f, 0.45f}),
         Box({0.7f, 0.0f}, {0.35f, 0.45f})},
        {"cards far out", Box({812.3f, -96.1f}, {0.35f, 0.45f}),
         Box({812.3f + 0.7f, -96.1f}, {0.35f, 0.45f})},
        {"diamonds tip to tip", Box({0.0f, 0.0f}, {1.0f, 1.0f}, 45.0f),
         Box({2.0f * std::numbers::sqrt2_v<float>, 0.0f}, {1.0f, 1.0f}, 45.0f)},
        {"circles", Circle({0.0f, 0.0f}, 0.5f), Circle({0.6f, 0.8f}, 0.5f)},
        {"circle on a turned box", Box({0.0f, 0.0f}, {1.0f, 0.5f}, 30.0f),
         Circle({0.0f, 0.5f + 0.25f}, 0.25f)},
        {"zero-sized box inside", Box({0.0f, 0.0f}, {1.0f, 1.0f}), Box({0.5f, 0.5f}, {0.0f, 0.0f})},
        {"negative extents", Box({0.0f, 0.0f}, {1.0f, 1.0f}), Box({9.0f, 0.0f}, {-8.5f, 1.0f})},
        {"undefined radius", Box({0.0f, 0.0f}, {1.0f, 1.0f}), Circle({0.0f, 0.0f}, nan)},
    };
    for (const Case& pair : touching) {
        SCOPED_TRACE(pair.name);
        EXPECT_TRUE(Meet(pair.a, pair.b));
        EXPECT_TRUE(Meet(pair.b, pair.a));
    }

    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-3.0f, 3.0f);
    std::uniform_real_distribution<float> extent(0.0f, 1.5f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    auto shape = [&] {
        const Float2 center{place(random), place(random)};
        return random() % 3 == 0 ? Circle(center, extent(random))
                                 : Box(center, {extent(random), extent(random)}, angle(random));
    };
    int overlapping = 0;
    int passedOver = 0;
    for (int i = 0; i < 20000; ++i) {
        const WorldShape2D a = shape();
        const WorldShape2D b = shape();
        // Bounds that meet around shapes that don't are allowed and counted nowhere.
        if (Engine::Overlaps(a, b)) {
            ++overlapping;
            ASSERT_TRUE(Meet(a, b)) << "pair " << i;
        } else if (!Meet(a, b)) {
            ++passedOver;
        }
    }
    // Without these floors a bounds test that always said yes would pass the loop.
    EXPECT_GT(overlapping, 1000);
    EXPECT_GT(passedOver, 5000);  // it spares the exact test most apart pairs
    // The half widths add up to 0.70, so a gap of 0.01 must already count as apart.
    EXPECT_FALSE(Meet(Box({0.0f, 0.0f}, {0.35f, 0.45f}), Box({0.71f, 0.0f}, {0.35f, 0.45f})));
}

}  // namespace
}  // namespace Quillbarrow::Tests
