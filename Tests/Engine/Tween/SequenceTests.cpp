/*
 * Steps sequences of tweens frame by frame and checks the animated value, the order of callbacks
 * and what remains active. The tests build a sequence, advance it with Frames at 60 frames per
 * second, and compare with values worked out from the elapsed time. Callbacks made by Note write
 * into a shared log, so one comparison covers both which of them ran and in what order. A sequence
 * has to be put together before its first frame, since later changes are refused with a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Tween/Easing.h"
#include "Tests/Engine/Tween/TweenFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Ease;
using Engine::Easing;
using Engine::InfiniteLoops;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

class SequenceTest : public TweenFixture {
protected:
    std::function<void()> Note(const std::string& what) {
        // The text is copied into the callback, but the log is reached through the fixture, so the
        // callback must not outlive the test.
        return [this, what] { log.push_back(what); };
    }

    std::vector<std::string> log;
};

// A hit flash: up to 1 and back to 0, each step reading its start value when it begins.
TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnotherFromTheValueReachedSoFar) {
    value = 0.2f;
    Sequence flash = Tweens::NewSequence();
    flash.Append(TweenValue(1.0f, 0.15f).SetEase(Ease::InOutQuad))
        .Append(TweenValue(0.0f, 0.15f).SetEase(Ease::InOutQuad))
        .OnComplete(Note("done"));

    // 4 frames are 0.067 s, or 4/9 of the first 0.15 s tween, which runs from 0.2 to 1.
    Frames(4);
    EXPECT_NEAR(value, 0.2f + 0.8f * Easing::Evaluate(Ease::InOutQuad, 4.0f / 9.0f), 1e-3f);
    // 10 frames are 0.167 s, so the second tween is 1/9 done. It starts from 1, the value the
    // first one reached.
    Frames(6);
    EXPECT_NEAR(value, 1.0f - Easing::Evaluate(Ease::InOutQuad, 1.0f / 9.0f), 1e-3f);
    // 19 frames are 0.317 s, just past the total of 0.3 s.
    Frames(9);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(flash.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

// The coin display: a callback after a punch inserted at 0 waits for the punch (4 yoyo loops of
// 0.15 s); in an otherwise empty sequence it runs at the first step.
TEST_F(SequenceTest, CallbacksRunWhenThePlayHeadReachesThem) {
    value = 1.0f;
    Tween punch = TweenValue(0.85f, 0.15f).SetLoops(4, LoopType::Yoyo).OnComplete(Note("punch"));
    Sequence withPunch = Tweens::NewSequence();
    withPunch.Insert(0.0f, punch).AppendCallback(Note("after punch"));
    Tweens::NewSequence().AppendCallback(Note("at once"));
    Tweens::NewSequence().AppendInterval(0.25f).AppendCallback(Note("after interval"));
    // The looping tween counts with all its loops, 4 * 0.15 s.
    EXPECT_FLOAT_EQ(withPunch.Duration(), 0.6f);

    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"at once"});
    // 15 frames are exactly 0.25 s, and a callback due at that very moment already runs.
    Frames(14);
    EXPECT_EQ(log, (std::vector<std::string>{"at once", "after interval"}));
    Frames(20);  // 0.583 s
    EXPECT_EQ(log.size(), 2U);
    // 37 frames are 0.617 s, past the end at 0.6 s. The punch reports its own completion before
    // the callback behind it, and an even number of yoyo loops leaves the value where it began.
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"at once", "after interval", "punch", "after punch"}));
    EXPECT_EQ(value, 1.0f);
}

// The tutorial finger: sprite callbacks, a wait and moves, looping forever. Each loop restarts
// from the first cell, the moves keeping the start values read in the first loop.
TEST_F(SequenceTest, RestartedLoopRewindsItsTweensAndRunsItsCallbacksAgain) {
    Sequence finger = Tweens::NewSequence();
    finger.AppendCallback(Note("Finger1"))
        .AppendInterval(0.1f)
        .Append(TweenValue(1.0f, 0.1f).SetEase(Ease::Linear))
        .Append(TweenValue(2.0f, 0.1f).SetEase(Ease::Linear))
        .AppendCallback(Note("Finger2"))
        .SetLoops(InfiniteLoops);

    // A loop lasts 0.3 s, or 18 frames. Frame 9 is 0.15 s, halfway through the first move, and
    // frame 15 is 0.25 s, halfway through the second, from 1 to 2.
    Frames(9);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(value, 1.5f, 1e-3f);
    Frames(5);  // 1/30 s into the second loop, still in its wait
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"Finger1", "Finger2", "Finger1"}));
    // Frame 27 is frame 9 of the second loop, so the value must match the first check.
    Frames(7);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_TRUE(finger.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysItsTweensBackWithoutRerunningCallbacks) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(TweenValue(1.0f, 0.1f).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    // The way forward takes 6 frames. Frame 8 is 2 frames into the way back, which leaves 1 - 2/6
    // = 2/3.
    Frames(8);
    EXPECT_NEAR(value, 2.0f / 3.0f, 1e-3f);
    Frames(6);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "done"}));
}

TEST_F(SequenceTest, KillWithCompleteRunsWhatIsLeftAndKillWithoutDropsIt) {
    float other = 0.0f;
    Sequence completed = Tweens::NewSequence();
    completed.Append(TweenValue(1.0f, 0.5f))
        .AppendCallback(Note("callback"))
        .Append(Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 3.0f, 0.5f))
        .OnComplete(Note("done"));
    Sequence dropped = Tweens::NewSequence();
    dropped.AppendInterval(0.1f).AppendCallback(Note("dropped")).OnComplete(Note("dropped done"));
    Frames(3);

    // After 3 frames, or 0.05 s, neither sequence has reached its callback. A plain Kill drops
    // both the callback and the completion, while Kill(true) brings the tweens to their end values
    // and runs both.
    dropped.Kill();
    completed.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "done"}));
    Frames(30);
    EXPECT_EQ(log.size(), 2U);
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

TEST_F(SequenceTest, NestedTweenNoLongerPlaysOnItsOwnAndKillingItLeavesTheRest) {
    float other = 0.0f;
    Tween first = TweenValue(1.0f, 0.1f);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(first)
        .Append(Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f))
        .SetDelay(0.1f);
    // 5 frames are 0.083 s, still within the delay of 0.1 s.
    Frames(5);
    EXPECT_EQ(value, 0.0f);  // the sequence's delay holds it back
    first.Kill(true);        // inside a sequence: only stopped
    // 19 frames are 0.317 s, past the delay and both tweens. The killed tween never moves its
    // value, although the same call on a free-standing one would be asked to complete it.
    Frames(14);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequenceRefusesChangesOnceItPlaysAndTweensThatAlreadyPlay) {
    Tween playing = TweenValue(1.0f, 1.0f);
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(1.0f);
    Frames(1);

    sequence.AppendCallback(Note("late"));
    Tweens::NewSequence().Append(playing);
    // One warning comes from the late callback and one from the tween that already plays. The
    // refused tween goes on and reaches its end after 61 frames.
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, 1.0f);  // still played on its own
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 2);
}

TEST_F(SequenceTest, NestedSequencePlaysOnItsParentsTimeLineAndCannotChangeThere) {
    Sequence inner = Tweens::NewSequence();
    inner.AppendInterval(0.1f).AppendCallback(Note("inner"));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.1f).Append(inner).AppendCallback(Note("outer"));

    inner.Append(outer);  // would make a loop
    inner.AppendCallback(Note("late"));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 2);

    // The inner callback is due at 0.1 + 0.1 = 0.2 s, which is frame 12. Nothing may run at frame
    // 11, and both callbacks must have run by frame 13, the inner one first.
    Frames(11);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
}  // namespace Quillbarrow::Tests
