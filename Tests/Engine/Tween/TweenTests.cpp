/*
 * Checks single tweens and loops by stepping whole frames and comparing the driven value with
 * hand-computed points on its curve. A tween reads its start value when it first steps, writes
 * through its setter each frame and then runs its callbacks. The tests share the fixture's value
 * and manager, so two tweens on one value show the order in which they apply. The later tests end
 * tweens by handle, by target and from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Tween/Easing.h"
#include "Tests/Engine/Tween/TweenFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Ease;
using Engine::InfiniteLoops;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;

// 60 frames a second: 15 frames are a quarter second.
using TweenTest = TweenFixture;

// Starting from 2, the halfway point after 15 of 30 frames is 2 + 8 * 0.5 = 6. A start value
// captured at creation would give 5 instead.
TEST_F(TweenTest, PlaysFromTheValueReadAtItsFirstStepToItsEnd) {
    int completions = 0;
    Tween tween = TweenValue(10.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    value = 2.0f;  // changed after the tween was made, before it started

    Frames(15);
    EXPECT_NEAR(value, 6.0f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    Frames(14);
    EXPECT_EQ(completions, 0);
    // Frame 30 is the last step. It writes the end value exactly, which is why the next check
    // compares without a tolerance.
    Frames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

// At half time the curve gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    TweenValue(1.0f, 0.5f);
    Frames(15);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(TweenTest, FollowsScaledFrameTime) {
    TweenValue(1.0f, 0.5f).SetEase(Ease::Linear);
    Rt().GetTime().SetTimeScale(0.5f);
    // At half speed 30 frames advance the tween by 0.25 s, half of its duration. At scale zero it
    // stays alive but does not move.
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Rt().GetTime().SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// The delay covers 15 frames, and the value changed at frame 10 must become the start. Six frames
// of play are 0.1 s of 0.25 s, so the result is 4 + 6 * 0.4 = 6.4.
TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    TweenValue(10.0f, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(10);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;
    Frames(5 + 6);  // the delay, then 0.1 s of play
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.4f, 1e-3f);
}

// A fade to the alpha a group already has, or one with no duration, still ends with its callback.
TEST_F(TweenTest, TweenToTheCurrentValueOrOfNoDurationCompletesOnItsEnd) {
    int completions = 0;
    value = 1.0f;
    // Start and end are equal, yet the tween still takes its full 30 frames before completing, so
    // a caller waiting on the callback keeps its timing.
    TweenValue(1.0f, 0.5f).OnComplete([&] { ++completions; });
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);

    // With no duration the first step goes straight to the end value and completes in that same
    // frame.
    TweenValue(3.0f, 0.0f).OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, IntegerTweenStepsInWholeNumbers) {
    int shown = 0;
    std::vector<int> steps;
    Tweens::To<int>([&] { return shown; }, [&](int v) { shown = v; }, 3, 0.5f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { steps.push_back(shown); });
    Frames(30);
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps.back(), 3);
    // Index 14 is the fifteenth update, halfway from 0 to 3. The first update lies at 0.1 and
    // rounds to 0.
    EXPECT_EQ(steps[14], 2);  // 1.5 rounds up
}

// One row of the loop table. The length of expected decides how many frames the test runs.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // every 6 frames from frame 2: t = 1/30, 4/30, 7/30 ...
    bool activeAtEnd;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// Loops of 0.1 s from 0 to 1, linear.
TEST_P(TweenLoops, PlayEachLoopAsItsTypeSays) {
    const LoopCase& c = GetParam();
    Tween tween = TweenValue(1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    std::vector<float> seen;
    // A loop is 6 frames long, so starting at frame 2 keeps the samples away from loop boundaries,
    // where a rounding error could put a sample in the wrong loop. Frame 8 is a third into the
    // second loop: Restart gives 1/3, Yoyo runs backwards and gives 2/3.
    Frames(2);
    seen.push_back(value);
    for (std::size_t i = 1; i < c.expected.size(); ++i) {
        Frames(6);
        seen.push_back(value);
    }
    ASSERT_EQ(seen.size(), c.expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i], c.expected[i], 1e-3f) << "sample " << i;
    }
    EXPECT_EQ(tween.IsActive(), c.activeAtEnd);
}

constexpr float Third = 1.0f / 3.0f;
constexpr float TwoThirds = 2.0f / 3.0f;

// The finite rows outlast their loops: two restarts end at frame 12 and the third sample is at 14,
// four yoyo loops end at 24 and the last sample is at 26. The names become part of the test names,
// so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(
        LoopCase{"RestartTwice", 2, LoopType::Restart, {Third, Third, 1.0f, 1.0f}, false},
        LoopCase{"YoyoFourTimesEndsWhereItBegan",
                 4,
                 LoopType::Yoyo,
                 {Third, TwoThirds, Third, TwoThirds, 0.0f},
                 false},
        LoopCase{"RestartForever",
                 InfiniteLoops,
                 LoopType::Restart,
                 {Third, Third, Third, Third, Third, Third},
                 true},
        LoopCase{"YoyoForever",
                 InfiniteLoops,
                 LoopType::Yoyo,
                 {Third, TwoThirds, Third, TwoThirds, Third, TwoThirds},
                 true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An odd number of yoyo loops finishes on the end value, so completing three of them yields 8; an
// even number would finish back at 0. The plain kill neither moves the value nor runs the
// completion callback.
TEST_F(TweenTest, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
    float other = 0.0f;
    int completions = 0;
    Tween stopped = TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tween completed =
        Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 8.0f, 1.0f)
            .SetLoops(3, LoopType::Yoyo)
            .OnComplete([&] { ++completions; });
    Frames(15);
    const float stoppedAt = value;

    stopped.Kill();
    completed.Kill(true);
    EXPECT_EQ(other, 8.0f);  // the end of the third loop
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(completed.IsActive());

    Frames(60);
    // Asking an already ended tween to complete must not move the value or run its callback late.
    stopped.Kill(true);
    EXPECT_EQ(value, stoppedAt);
    EXPECT_EQ(completions, 1);
    Tween().Kill(true);  // an empty handle does nothing
}

// No frame runs here. Completing alone writes the end value and reports it through a single
// update.
TEST_F(TweenTest, KillWithCompleteBeforeTheFirstStepStillReadsTheStartValue) {
    std::vector<float> seen;
    value = 5.0f;
    Tween tween = TweenValue(1.0f, 0.5f).OnUpdate([&] { seen.push_back(value); });
    tween.Kill(true);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
}

// Tweens are matched by the address given to SetTarget. Completing both in creation order writes
// 10 and then 20 to a, and the returned count covers the tweens ended by that call, so a second
// call returns 0.
TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    int a = 0, b = 0, completions = 0;
    auto onA = [&](int end) {
        return Tweens::To<int>([&] { return a; }, [&](int v) { a = v; }, end, 1.0f)
            .SetTarget(&a)
            .OnComplete([&] { ++completions; });
    };
    onA(10);
    onA(20);
    Tweens::To<int>([&] { return b; }, [&](int v) { b = v; }, 30, 1.0f).SetTarget(&b);

    EXPECT_EQ(Tweens::Kill(&a, true), 2);
    EXPECT_EQ(a, 20);  // both ended, in creation order
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::Kill(&a), 0);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    Frames(60);
    EXPECT_EQ(b, 30);
}

// Two fades of one group: both run to their end, the later one applies after the earlier in every
// frame they share, and both completion steps run.
TEST_F(TweenTest, TweensOnOneTargetApplyInCreationOrderAndBothComplete) {
    std::vector<std::string> log;
    value = 1.0f;
    TweenValue(0.0f, 0.5f).OnComplete([&] { log.push_back("out done"); });
    Frames(15);
    TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("in done"); });
    Frames(15);
    // The fade-in started from what the fade-out wrote in the fade-in's first frame, and wrote
    // last.
    const float start = 1.0f - Engine::Easing::Evaluate(Ease::OutQuad, 16.0f / 30.0f);
    // The fade-in first steps in frame 16, just after the fade-out wrote 1 - OutQuad(16/30), about
    // 0.218. Fifteen linear frames cover half the rest, giving about 0.609. In the reverse order
    // the fade-out's final 0 would have overwritten it.
    EXPECT_NEAR(value, start + (1.0f - start) * 0.5f, 1e-3f);
    EXPECT_EQ(log, std::vector<std::string>{"out done"});
    Frames(15);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"out done", "in done"}));
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensWhileTweensStep) {
    float made = 0.0f;
    // Declared ahead of maker so that maker's callback can capture it. The handle is filled in
    // below, before any frame runs the callback.
    Tween later;
    Tween maker = TweenValue(1.0f, 0.05f).OnComplete([&] {
        later.Kill();
        Tweens::To<float>([&] { return made; }, [&](float v) { made = v; }, 1.0f, 0.0f);
    });
    later = TweenValue(5.0f, 1.0f);
    // The maker lasts exactly 3 frames, so its callback fires inside the manager's step, while
    // later is still waiting for its turn in that frame.
    Frames(3);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(value, 1.0f);  // killed before its step in the frame the maker completed
    EXPECT_EQ(made, 0.0f);   // a tween made during the step plays from the next frame
    Frames(1);
    EXPECT_EQ(made, 1.0f);
    EXPECT_FALSE(maker.IsActive());
}

// The single-axis moves run together, and each must leave the other axes alone: x ends at frame
// 30, y at frame 60, and z keeps its 3.
TEST_F(TweenTest, TransformHelpersMoveOneAxisOrAllAndScale) {
    auto& scene = LoadScene("S", [](Engine::Scene& s) { s.CreateObject("Card"); });
    auto& transform = scene.Root(0).GetTransform();
    transform.SetPosition({1.0f, 2.0f, 3.0f});

    Tweens::MoveY(transform, -7.0f, 1.0f);
    Tweens::MoveX(transform, 5.0f, 0.5f);
    Tweens::Scale(transform, 0.8f, 0.1f);
    Frames(60);
    EXPECT_EQ(transform.Position(), (Engine::Float3{5.0f, -7.0f, 3.0f}));
    EXPECT_EQ(transform.LocalScale(), (Engine::Float3{0.8f, 0.8f, 0.8f}));

    Tweens::Move(transform, {0.0f, 0.0f, 0.0f}, 0.5f);
    Tweens::Scale(transform, Engine::Float3{1.0f, 2.0f, 1.0f}, 0.5f);
    // The helpers register the transform as the target themselves. The count is 2 because the
    // three earlier tweens have already finished.
    EXPECT_EQ(Tweens::Kill(&transform, true), 2);
    EXPECT_EQ(transform.Position(), (Engine::Float3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(transform.LocalScale(), (Engine::Float3{1.0f, 2.0f, 1.0f}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
