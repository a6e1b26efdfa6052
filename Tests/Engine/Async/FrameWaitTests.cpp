/*
 * Fixes the point within a frame at which each kind of wait resumes, and how often it does so.
 * Components, a module and coroutines append to one shared event list, whose order is then
 * compared with the expected frame sequence. Other tests count loop steps and predicate calls per
 * frame, including a predicate that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tests/Engine/Async/AsyncFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Global so that the component and the module can both write to it; the fixture constructor clears
// it, since it would otherwise carry events from one test to the next.
std::vector<std::string> g_events;

// Stands in for the tween module, which ticks right after the scheduler.
class TweenStageRecorder : public RuntimeModule {
public:
    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::Tween}; }
    void Tick(FrameStage) override { g_events.push_back("tween"); }
};

class FrameFlow : public Component {
protected:
    void Start() override {
        g_events.push_back("start");
        Forget(Flow(), "Flow");
    }
    void Update() override { g_events.push_back("update"); }
    void LateUpdate() override { g_events.push_back("late"); }

private:
    // Started from Start, the flow reaches the end of frame 1 and only then awaits NextFrame, so
    // it wakes in frame 2 after Update. Its last wait ends in that same frame 2.
    Task<> Flow() {
        co_await EndOfFrame();
        g_events.push_back("end of frame");
        co_await NextFrame();
        g_events.push_back("next frame");
        co_await EndOfFrame();
        g_events.push_back("end of frame");
    }
};

class FrameWaitTest : public AsyncFixture {
protected:
    FrameWaitTest() {
        g_events.clear();
        Rt().EmplaceModule<TweenStageRecorder>();
    }
};

TEST_F(FrameWaitTest, NextFrameResumesAfterUpdateBeforeTweensAndEndOfFrameAfterEverything) {
    LoadScene("S", [](Scene& scene) { scene.CreateObject("O").AddComponent<FrameFlow>(); });
    // LoadScene has already run frame 1, so this single step produces the second row of the
    // expected list.
    Frames(1);
    const std::vector<std::string> expected = {
        "start",  "update",     "tween", "late", "end of frame",   // frame 1
        "update", "next frame", "tween", "late", "end of frame"};  // frame 2
    EXPECT_EQ(g_events, expected);
}

// Pools fill side by side, one object per pool per frame, the first inside the call.
Task<> GrowOnePerFrame(std::vector<int>& pool, int size) {
    for (int made = 0; made < size; ++made) {
        pool.push_back(made);
        // No wait follows the last object, so a pool of 40 needs 39 frames and finishes without a
        // spare one.
        if (made + 1 < size) {
            co_await NextFrame();
        }
    }
}

TEST_F(FrameWaitTest, NextFrameLoopsSideBySideAdvanceOncePerFrame) {
    // The outer vector gets its full size up front because the coroutines keep references to its
    // elements, which a reallocation would leave dangling.
    std::vector<std::vector<int>> pools(7);
    for (std::size_t i = 0; i < pools.size(); ++i) {
        Forget(GrowOnePerFrame(pools[i], i == 0 ? 200 : 40), "GrowPoolAsync");
    }
    for (const auto& pool : pools) {
        EXPECT_EQ(pool.size(), 1u);
    }
    Frames(39);
    for (const auto& pool : pools) {
        EXPECT_EQ(pool.size(), 40u);
    }
    // The 39 frames before and these 160 make 199 waits, which with the object made in the call
    // gives 200.
    Frames(160);
    EXPECT_EQ(pools[0].size(), 200u);
    EXPECT_EQ(Sched().ForgottenTaskCount(), 0u);
    EXPECT_EQ(Sched().PendingWaitCount(), 0u);
}

TEST_F(FrameWaitTest, WaitUntilChecksAtTheAwaitThenOnceAFrame) {
    bool ready = false;
    int checks = 0;
    auto wait = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
    };
    auto task = wait();
    EXPECT_EQ(checks, 1);
    Frames(3);
    // One check at the await and one in each of three frames.
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(task.IsDone());
    ready = true;
    Frames(1);
    EXPECT_TRUE(task.IsDone());
    Frames(2);
    // The frame that saw true made the fifth check; the two frames after it make none, so a
    // finished wait drops its predicate.
    EXPECT_EQ(checks, 5);

    checks = 0;
    auto atOnce = wait();
    EXPECT_TRUE(atOnce.IsDone()) << "a predicate already true does not suspend";
    EXPECT_EQ(checks, 1);
}

TEST_F(FrameWaitTest, APredicateThatThrowsFailsTheAwait) {
    int checks = 0;
    auto wait = [&]() -> Task<> {
        co_await WaitUntil([&]() -> bool {
            if (++checks == 3) {
                throw std::runtime_error("level data missing");
            }
            return false;
        });
    };
    auto task = wait();
    // The first check happens at the await, so the third one, which throws, falls in the second
    // frame.
    Frames(2);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    // Extra frames show that a predicate that has thrown is not called again.
    Frames(2);
    EXPECT_EQ(checks, 3);
}

}  // namespace
}  // namespace Quillbarrow::Tests
