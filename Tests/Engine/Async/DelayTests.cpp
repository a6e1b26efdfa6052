/*
 * Pins down the frame on which a delay resumes. Flows record the frame count when they wake, and
 * the tests compare it with the frame where the wait began, using the fixture's fixed-step clock.
 * Covered are the rounding to whole frames, the time scale, and the order of timers that fall due
 * together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Tests/Engine/Async/AsyncFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// The result goes out through a reference, so resumedAt must outlive the returned task.
Task<> RecordFrameAfterDelay(int milliseconds, std::int64_t& resumedAt) {
    co_await Delay(milliseconds);
    resumedAt = Runtime::Current().GetTime().FrameCount();
}

class DelayTest : public AsyncFixture {};

TEST_F(DelayTest, ResumesAtTheFirstFrameWithEnoughScaledTime) {
    struct Case {
        int milliseconds;
        std::int64_t framesLater;
    };
    // A frame lasts about 16.67 ms, so 16 ms fits in one frame while 17 ms needs two, and 1000 ms
    // takes exactly 60. Zero and negative delays still wait for the next frame.
    const Case cases[] = {{-5, 1}, {0, 1}, {16, 1}, {17, 2}, {1000, 60}, {2000, 120}, {3000, 180}};
    for (const Case& c : cases) {
        std::int64_t resumedAt = -1;
        const std::int64_t start = Frame();
        auto task = RecordFrameAfterDelay(c.milliseconds, resumedAt);
        Rt().RunUntil([&] { return task.IsDone(); }, 400);
        EXPECT_EQ(resumedAt - start, c.framesLater) << c.milliseconds << " ms";
    }
}

// What the battle's start-up does: a component waits 2000 ms from its first frame.
class StartsWaitingAtFirstFrame : public Component {
public:
    std::int64_t startFrame = -1;
    std::int64_t resumedFrame = -1;

protected:
    void Start() override {
        startFrame = Runtime::Current().GetTime().FrameCount();
        Forget(WaitThenRecord(), "WaitThenRecord");
    }

private:
    Task<> WaitThenRecord() {
        co_await Delay(2000);
        resumedFrame = Runtime::Current().GetTime().FrameCount();
    }
};

TEST_F(DelayTest, TwoSecondsFromAComponentsFirstFrameIs120FramesLater) {
    StartsWaitingAtFirstFrame* component = nullptr;
    LoadScene("Game", [&](Scene& scene) {
        component = &scene.CreateObject("GameManager").AddComponent<StartsWaitingAtFirstFrame>();
    });
    // LoadScene has already run the component's first frame, so these 119 frames end one short of
    // the 120 that 2000 ms needs.
    Frames(119);
    EXPECT_EQ(component->resumedFrame, -1);
    Frames(1);
    EXPECT_EQ(component->resumedFrame, component->startFrame + 120);
}

TEST_F(DelayTest, SummedFrameTimeRoundingDoesNotCostAFrame) {
    // Eight 100 ms steps sum to 0.7999999999999999 s.
    Clock().SetStepMilliseconds(100);
    std::int64_t resumedAt = -1;
    auto task = RecordFrameAfterDelay(800, resumedAt);
    Frames(8);
    // The sum falls just below 0.8 s, so a plain comparison would hold the timer until frame 9.
    EXPECT_EQ(resumedAt, 8);
}

TEST_F(DelayTest, RunsOnScaledTime) {
    std::int64_t resumedAt = -1;
    Rt().GetTime().SetTimeScale(0.0f);
    auto task = RecordFrameAfterDelay(100, resumedAt);
    Frames(30);
    EXPECT_FALSE(task.IsDone());
    Rt().GetTime().SetTimeScale(0.5f);
    const std::int64_t unpaused = Frame();
    // At half speed a frame adds about 8.33 ms of scaled time, so 100 ms takes 12 frames. The 30
    // frames at scale zero contributed nothing.
    Frames(12);
    EXPECT_EQ(resumedAt, unpaused + 12);
}

TEST_F(DelayTest, TimersDueInOneTickResumeEarliestFirstThenInOrderOfAwait) {
    std::vector<int> order;
    // A lambda coroutine reaches its captures through the closure object, so this closure has to
    // outlive the four tasks. Declaring it before them ensures that.
    auto wait = [&](int milliseconds, int id) -> Task<> {
        co_await Delay(milliseconds);
        order.push_back(id);
    };
    auto a = wait(30, 1);
    auto b = wait(20, 2);
    auto c = wait(30, 3);
    auto d = wait(25, 4);
    // Two frames cover about 33 ms and one covers less than 20 ms, so all four timers fall due in
    // the second tick. The two 30 ms waits tie and keep their await order, 1 before 3.
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
