/*
 * Checks the easing curves, which map a tween's progress from 0 to 1 onto an eased value, and the
 * lookup between curves and their names. One test walks through all curves for the rules they
 * share, the others pin single values and rejected names.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Tween/Easing.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Ease;
using Engine::Easing;

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneAndNamesRoundTrip) {
    for (Ease ease : Easing::All()) {
        const std::string name(Easing::NameOf(ease));
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << name;
        // Progress outside 0 to 1 is clamped to the nearer end.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(Easing::Evaluate(ease, 2.0f), 1.0f) << name;
        EXPECT_EQ(Easing::Parse(name), ease) << name;
        // Continuous at the ends: no jump on a tween's first or last step.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-4f), 0.0f, 0.02f) << name;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.02f) << name;
    }
    // Adding or removing a curve means changing this count.
    EXPECT_EQ(Easing::All().size(), 31U);
}

TEST(EasingTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125. OutBounce first reaches 1 at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::NameOf(c.ease);
    }
    // The Back curves leave the range from 0 to 1 between their ends.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST(EasingTest, UnknownOrMisspelledNamesAreRejected) {
    // Names must match exactly, including case and spaces.
    for (const char* name : {"", "outQuad", "OutQuad ", "Quad", "Unset"}) {
        EXPECT_FALSE(Easing::Parse(name).has_value()) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
