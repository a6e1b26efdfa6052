/*
 * Exercises how cancellation reaches a waiting flow. Each flow runs inside the call that starts it
 * up to its first wait; the test then cancels the source and steps frames so the scheduler can
 * resume the flow with OperationCanceledException. The flows turn that exception into a log line
 * or a flag, which is what the tests read, so a flow that was merely destroyed can be told from
 * one that was cancelled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tests/Engine/Async/AsyncFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// A flow written the way the board writes its own: it logs how it ended.
Task<> LoggedWait(std::string name, std::function<SchedulerWait()> makeWait) {
    // The coroutine takes its arguments by value because its frame outlives the full expression
    // that passes them. The makeWait lambdas capture by reference, which works because makeWait
    // runs before the first suspension, while the caller is still in the call.
    try {
        co_await makeWait();
        Log::Info(name + " finished.");
    } catch (const OperationCanceledException&) {
        Log::Info(name + " was cancelled.");
    }
}

class CancellationTest : public AsyncFixture {};

TEST_F(CancellationTest, ACancelledWaitThrowsAtTheSchedulersNextTickForEveryKindOfWait) {
    struct Case {
        const char* name;
        std::function<SchedulerWait(CancellationToken)> wait;
    };
    const Case cases[] = {
        {"Delay", [](CancellationToken t) { return Delay(5000, std::move(t)); }},
        {"NextFrame", [](CancellationToken t) { return NextFrame(std::move(t)); }},
        {"EndOfFrame", [](CancellationToken t) { return EndOfFrame(std::move(t)); }},
    };
    for (const Case& c : cases) {
        // Each case needs its own source: a token that is already cancelled throws at the await,
        // so a shared source would stop the later cases from ever waiting.
        CancellationSource source;
        auto task = LoggedWait(c.name, [&] { return c.wait(source.Token()); });
        source.Cancel();
        Frames(1);
        EXPECT_TRUE(task.IsDone()) << c.name;
        EXPECT_TRUE(Logs().Contains(LogLevel::Info, std::string(c.name) + " was cancelled."));
    }
    EXPECT_EQ(Sched().PendingWaitCount(), 0u);
}

TEST_F(CancellationTest, WaitUntilIsCancelledWithoutCheckingThePredicateAgain) {
    CancellationSource source;
    int checks = 0;
    bool cancelled = false;
    auto flow = [&]() -> Task<> {
        try {
            co_await WaitUntil([&] { return ++checks > 100; }, source.Token());
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    auto task = flow();
    Frames(2);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled);
    // One check at the await plus one in each of two frames makes 3; the frame that delivers the
    // cancellation adds none.
    EXPECT_EQ(checks, 3);
}

TEST_F(CancellationTest, AnAlreadyCancelledTokenThrowsWithoutSuspending) {
    CancellationSource source;
    source.Cancel();
    auto task = LoggedWait("Early", [&] { return Delay(50, source.Token()); });
    // No frame has been stepped, so the throw and the catch both happened inside the LoggedWait
    // call.
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(Logs().Contains("Early was cancelled."));
}

TEST_F(CancellationTest, RenewCancelsTheWaitsOnTheOldTokenAndHandsOutAFreshOne) {
    // Two chains share the board's source; the one that ends renews it while the other waits.
    CancellationSource board;
    auto waiting = LoggedWait("PopTheCardsEnumAsync", [&] { return Delay(50, board.Token()); });
    Frames(1);
    board.Renew();
    // The token must be taken after Renew, since one taken earlier would belong to the cancelled
    // wait's generation.
    auto fall = LoggedWait("FallCardsAnimationAsync", [&] { return Delay(50, board.Token()); });
    Frames(1);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_TRUE(Logs().Contains("PopTheCardsEnumAsync was cancelled."));
    EXPECT_FALSE(fall.IsDone());
    // With the frame already stepped this makes four, and 50 ms at 60 fps is due after three.
    Frames(3);
    EXPECT_TRUE(Logs().Contains("FallCardsAnimationAsync finished."));
}

TEST_F(CancellationTest, WaitsCancelledInOneTickResumeInTheOrderTheyWereAwaited) {
    CancellationSource source;
    std::vector<Task<>> flows;
    for (const char* name : {"first", "second", "third"}) {
        flows.push_back(LoggedWait(name, [&] { return Delay(1000, source.Token()); }));
    }
    flows.erase(flows.begin() + 1);  // frees a slot so the next wait reuses it
    flows.push_back(LoggedWait("fourth", [&] { return Delay(1000, source.Token()); }));
    source.Cancel();
    Frames(1);
    // The erased flow logs nothing, because destroying its frame does not run its catch block. The
    // fourth comes last even if its wait took over the freed slot, so the order follows the awaits
    // and not the storage.
    EXPECT_EQ(Logs().Messages(),
              (std::vector<std::string>{"first was cancelled.", "third was cancelled.",
                                        "fourth was cancelled."}));
}

TEST_F(CancellationTest, ATokenTiedToALifetimeCancelsLikeASourceNotSilently) {
    auto owner = std::make_unique<Lifetime>();
    // A token made from a lifetime throws into the flow, so its catch block runs. Binding a task
    // to a lifetime with BindTo instead drops the flow without resuming it.
    auto task = LoggedWait(
        "Watched", [&] { return Delay(1000, CancellationToken::FromLifetime(owner->Token())); });
    owner.reset();
    Frames(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(Logs().Contains("Watched was cancelled."));
}

}  // namespace
}  // namespace Quillbarrow::Tests
