/*
 * Shows where an exception goes when no flow awaits the task that threw it. Forget hands a task to
 * the scheduler, which logs a failure as an error under the given name and a cancellation at info
 * level. A task kept in a handle instead is logged only if it is let go with its failure unread.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tests/Engine/Async/AsyncFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// With zero frames the throw happens during the call itself, yet it is stored in the returned task
// and does not escape to the caller.
Task<> FailAfter(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    throw std::runtime_error(message);
}

Task<> CancelledAfterFrame(CancellationToken token) {
    co_await NextFrame();
    co_await Delay(1000, std::move(token));
}

class ForgetTest : public AsyncFixture {};

TEST_F(ForgetTest, LogsHowAForgottenTaskFailed) {
    struct Case {
        const char* name;
        int frames;
        const char* line;
    };
    const Case cases[] = {{"SceneProcessAsync", 2, "SceneProcessAsync failed: scene missing"},
                          {"ShakeCameraAsync", 0, "ShakeCameraAsync failed: scene missing"}};
    for (const Case& c : cases) {
        Logs().Clear();
        Forget(FailAfter(c.frames, "scene missing"), c.name);
        // For the zero-frame case the task has already failed when Forget receives it, so the log
        // line cannot depend on a later resume.
        Frames(c.frames);
        EXPECT_EQ(Logs().Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.line));
    }
    EXPECT_EQ(Sched().ForgottenTaskCount(), 0u);
}

TEST_F(ForgetTest, ACancellationIsLoggedAtInfoLevel) {
    CancellationSource source;
    Forget(CancelledAfterFrame(source.Token()), "CheckButtonAsync");
    // The first frame resumes NextFrame and starts the 1000 ms delay; the second passes with that
    // delay pending, so the cancellation hits the delay.
    Frames(2);
    source.Cancel();
    Frames(1);
    EXPECT_EQ(Logs().Messages(), std::vector<std::string>{"CheckButtonAsync was cancelled."});
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(ForgetTest, AFailureNobodyAwaitedIsStillLogged) {
    {
        auto task = FailAfter(1, "wave data missing");
        Frames(1);
    }
    EXPECT_TRUE(Logs().Contains(LogLevel::Error,
                                "A task failed and nothing awaited it: wave data missing"));

    Logs().Clear();
    {
        auto task = FailAfter(1, "observed");
        Frames(1);
        // Result rethrows the stored failure and thereby marks it as seen, so the handle's
        // destruction logs nothing.
        EXPECT_THROW(task.Result(), std::runtime_error);
    }
    EXPECT_TRUE(Logs().Lines().empty());
}

}  // namespace
}  // namespace Quillbarrow::Tests
