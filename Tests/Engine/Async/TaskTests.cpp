/*
 * Covers how a task runs, passes on its result and frees its frame. A coroutine starts inside the
 * call, suspends only at a wait that is not ready, and hands its value or exception to the flow
 * awaiting it or to Result. The handle owns the frame, so letting go of it ends the flow. The last
 * tests run without the fixture, to see what waiting, forgetting and freeing do when no scheduler
 * exists or it has already shut down.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tests/Engine/Async/AsyncFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// With zero frames it never suspends, so the caller gets a task that is already finished.
Task<int> ValueAfterFrames(int value, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    co_return value;
}

Task<int> FailAfterFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

class TaskTest : public AsyncFixture {};

TEST_F(TaskTest, RunsInsideTheCallerUntilItsFirstSuspension) {
    std::vector<std::string> log;
    auto flow = [&]() -> Task<> {
        log.push_back("before");
        co_await ValueAfterFrames(0, 0);  // finishes at once: no suspension
        log.push_back("still inside the caller");
        co_await NextFrame();
        log.push_back("resumed");
    };
    auto task = flow();
    log.push_back("caller continues");
    EXPECT_EQ(log,
              (std::vector<std::string>{"before", "still inside the caller", "caller continues"}));
    Frames(1);
    EXPECT_EQ(log.back(), "resumed");
}

TEST_F(TaskTest, AwaitingATaskGivesItsValueWhenItFinishes) {
    auto sum = []() -> Task<int> {
        const int a = co_await ValueAfterFrames(2, 3);
        Task<int> later = ValueAfterFrames(5, 1);
        // The second task starts only when the first value arrives in frame 3, so its one-frame
        // wait ends in frame 4 and the sum is 2 + 5 = 7.
        const int b = co_await later;
        co_return a + b;
    };
    auto task = sum();
    Frames(3);
    EXPECT_FALSE(task.IsDone());
    Frames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, AFailurePropagatesThroughEveryAwaitingFlow) {
    std::string caught;
    auto inner = []() -> Task<int> { co_return co_await FailAfterFrame("card data missing"); };
    auto outer = [&]() -> Task<> {
        try {
            (void)co_await inner();
        } catch (const std::runtime_error& failure) {
            caught = failure.what();
        }
    };
    auto handled = outer();
    // The same failing flow runs a second time with nothing around it to catch the exception, so
    // the failure stays in this task until Result rethrows it.
    auto unhandled = inner();
    Frames(1);
    EXPECT_EQ(caught, "card data missing");
    EXPECT_TRUE(handled.IsDone());
    EXPECT_FALSE(handled.IsFaulted());
    ASSERT_TRUE(unhandled.IsFaulted());
    EXPECT_THROW((void)unhandled.Result(), std::runtime_error);
}

TEST_F(TaskTest, AFlowAwaitingAStoredTaskIsNotCutOffWhenTheStoreIsReplaced) {
    // A board keeps "the fall started last" and awaits it; the next chain replaces it.
    Task<int> stored = ValueAfterFrames(4, 3);
    auto awaitStored = [&]() -> Task<int> { co_return co_await stored; };
    auto waiting = awaitStored();
    Frames(1);
    // The replacement happens while the first task is still being awaited. That task must stay
    // alive for its awaiter, which receives 4; a 9 would mean the flow had been switched to the
    // new task.
    stored = ValueAfterFrames(9, 1);
    Frames(2);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(waiting.Result(), 4);
}

TEST_F(TaskTest, ATaskNobodyHoldsEndsWithItsFrameDestroyed) {
    int live = 0;
    bool resumed = false;
    auto flow = [&]() -> Task<> {
        LiveProbe probe(live);
        co_await Delay(100);
        resumed = true;
    };
    {
        auto task = flow();
        EXPECT_EQ(live, 1);
        EXPECT_EQ(Sched().PendingWaitCount(), 1u);
    }
    EXPECT_EQ(live, 0);
    // Destroying the frame also takes its timer out of the scheduler, so nothing is left to resume
    // a freed coroutine.
    EXPECT_EQ(Sched().PendingWaitCount(), 0u);
    Frames(10);
    EXPECT_FALSE(resumed);
}

TEST_F(TaskTest, MisuseIsReportedClearly) {
    Task<int> shared = ValueAfterFrames(1, 2);
    auto awaitShared = [&]() -> Task<int> { co_return co_await shared; };
    auto first = awaitShared();
    auto second = awaitShared();
    // The second await fails at once and leaves the first undisturbed, which still receives its
    // value two frames later.
    EXPECT_THROW((void)second.Result(), std::logic_error) << "one awaiting flow at a time";
    EXPECT_THROW((void)first.Result(), std::logic_error) << "not finished";
    Frames(2);
    EXPECT_EQ(first.Result(), 1);

    // A default-constructed task has no coroutine behind it; awaiting it stores a logic_error in
    // the awaiting task.
    Task<> empty;
    auto awaitEmpty = [&]() -> Task<> { co_await empty; };
    EXPECT_THROW(awaitEmpty().Result(), std::logic_error);
}

TEST(TaskWithoutSchedulerTest, AwaitingAWaitFailsTheTaskWithAClearMessage) {
    // No runtime exists here. The error from the await is stored in the task, so the call itself
    // returns normally. Calling the temporary lambda is fine because it captures nothing.
    auto task = []() -> Task<> { co_await NextFrame(); }();
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL() << "expected a failure";
    } catch (const std::logic_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("No task scheduler"), std::string::npos);
    }
}

TEST(TaskWithoutSchedulerTest, ForgettingATaskFailsAndFreesIt) {
    LogCapture logs;
    int live = 0;
    auto flow = [](int& counter) -> Task<> {
        LiveProbe probe(counter);
        co_await NextFrame();
    };
    // The error is thrown to the caller and also logged, and the task is freed on the way out.
    EXPECT_THROW(Forget(flow(live), "Flow"), std::logic_error);
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "No task scheduler is running"));
}

TEST(TaskOutlivingSchedulerTest, AHandleKeptPastShutdownIsNeverResumedAndFreesCleanly) {
    int live = 0;
    // Declared outside the block so that the handle outlives the runtime and its scheduler.
    Task<> task;
    {
        Runtime runtime(std::make_unique<FakeClock>());
        runtime.EmplaceModule<Scheduler>();
        task = [](int& counter) -> Task<> {
            LiveProbe probe(counter);
            co_await Delay(10);
        }(live);
    }
    // Shutdown leaves the frame alone because the handle owns it, so the probe is still counted.
    EXPECT_EQ(live, 1);
    EXPECT_FALSE(task.IsDone());
    // The frame is freed with its wait unfinished and the scheduler gone, so this path must not
    // reach back into the scheduler.
    task = Task<>();
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
