/*
 * Checks that a subject passes each signal to its current subscribers in order and, having no
 * current value, gives a new subscriber nothing until the next signal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Subject;
using Engine::Subscription;

TEST(SubjectTest, SignalsReachSubscribersInOrderAndSubscribingHandsOverNothing) {
    Subject<int, std::string> waveUpdated;
    std::vector<std::string> log;
    Subscription late, b;
    auto record = [&](const std::string& name) {
        return [&log, name](int wave, const std::string& label) {
            log.push_back(name + ":" + std::to_string(wave) + label);
        };
    };
    // During the first signal a disposes b, which is then skipped although its turn was still to
    // come, and subscribes late, which has to wait. Only the second signal reaches late, after a.
    auto a = waveUpdated.Subscribe([&](int wave, const std::string& label) {
        record("a")(wave, label);
        if (wave == 1) {
            b.Dispose();
            late = waveUpdated.Subscribe(record("late"));
        }
    });
    b = waveUpdated.Subscribe(record("b"));
    EXPECT_TRUE(log.empty());

    waveUpdated.OnNext(1, "/5");
    waveUpdated.OnNext(2, "/5");

    EXPECT_EQ(log, (std::vector<std::string>{"a:1/5", "a:2/5", "late:2/5"}));
}

TEST(SubjectTest, NoArgumentSignal) {
    Subject<> clicked;
    int clicks = 0;
    auto subscription = clicked.Subscribe([&] { ++clicks; });
    clicked.OnNext();
    subscription.Dispose();
    clicked.OnNext();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Quillbarrow::Tests
