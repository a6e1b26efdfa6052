/*
 * Checks what makes two delegates equal, how they pass on calls, and what a multicast delegate
 * does when its handlers change or destroy it while it runs. Handlers mostly append to one shared
 * list, which is emptied before each test that reads it, so a test can compare the exact order of
 * calls. The parameterised suite at the end runs one scenario, a change made from inside the first
 * handler, with a different change each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/Delegate.h"
#include "Engine/Reactive/MulticastDelegate.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Delegate;
using Engine::MulticastDelegate;

std::vector<std::string> calls;

struct Listener {
    std::string name;
    void OnPing() { calls.push_back(name); }
    void OnPong() { calls.push_back(name + "-pong"); }
    void OnValue(int value) { calls.push_back(name + ":" + std::to_string(value)); }
    [[nodiscard]] int Twice(int value) const { return 2 * value; }
};

struct Padding {
    // The member gives this base a size. An empty base could share its address with Listener, and
    // the offset the derived case depends on would be gone.
    int unused = 0;
};
// The listener is not the first base, so its address differs from the derived object's.
struct DerivedListener : Padding, Listener {};

void FreePing() {
    calls.push_back("free");
}
void OtherFreePing() {
    calls.push_back("other");
}

class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(DelegateTest, IdentityIsTargetObjectAndMethod) {
    Listener a{"a"}, b{"b"};
    using Ping = Delegate<void()>;
    EXPECT_EQ(Ping::Bind<&Listener::OnPing>(a), Ping::Bind<&Listener::OnPing>(a));
    EXPECT_FALSE(Ping::Bind<&Listener::OnPing>(a) == Ping::Bind<&Listener::OnPing>(b));
    EXPECT_FALSE(Ping::Bind<&Listener::OnPing>(a) == Ping::Bind<&Listener::OnPong>(a));
    EXPECT_EQ(Ping::Bind<&FreePing>(), Ping::Bind<&FreePing>());
    EXPECT_FALSE(Ping::Bind<&FreePing>() == Ping::Bind<&OtherFreePing>());
    EXPECT_FALSE(Ping::Bind<&FreePing>() == Ping());

    // Binding through a const reference gives the same identity as binding the object itself.
    const Listener& constA = a;
    EXPECT_EQ((Delegate<int(int)>::Bind<&Listener::Twice>(constA)),
              (Delegate<int(int)>::Bind<&Listener::Twice>(a)));

    DerivedListener derived;
    derived.name = "derived";
    Listener& asBase = derived;
    // Binding the derived object has to store the address of its Listener part. With the
    // unadjusted address the two delegates would differ, and the call below would look for name in
    // the wrong place.
    EXPECT_EQ(Ping::Bind<&Listener::OnPing>(derived), Ping::Bind<&Listener::OnPing>(asBase));
    Ping::Bind<&Listener::OnPing>(derived)();
    EXPECT_EQ(calls, std::vector<std::string>{"derived"});
}

TEST_F(DelegateTest, LambdaEqualsOnlyItsOwnCopies) {
    int hits = 0;
    auto lambda = [&hits] { ++hits; };
    auto first = Delegate<void()>::FromCallable(lambda);
    auto copy = first;
    // Wrapping the same lambda a second time makes a new identity, while copying a delegate keeps
    // the old one. A caller who wants to remove a lambda later must therefore keep the delegate,
    // not the lambda.
    auto second = Delegate<void()>::FromCallable(lambda);
    EXPECT_EQ(first, copy);
    EXPECT_FALSE(first == second);
    copy();
    second();
    EXPECT_EQ(hits, 2);
}

TEST_F(DelegateTest, CallsForwardArgumentsAndResults) {
    Listener a{"a"};
    Delegate<void(int)>::Bind<&Listener::OnValue>(a)(7);
    Delegate<void()>::Bind<&FreePing>()();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "free"}));
    EXPECT_EQ(Delegate<int(int)>::Bind<&Listener::Twice>(a)(21), 42);
    EXPECT_FALSE(Delegate<void()>());
    // An empty delegate tests as false, and calling it throws instead of doing nothing.
    EXPECT_THROW(Delegate<void()>()(), std::bad_function_call);
}

TEST_F(DelegateTest, MulticastRemoveTakesTheLastEqualEntry) {
    Listener a{"a"}, b{"b"}, stranger{"stranger"};
    MulticastDelegate<int> event;
    using Handler = MulticastDelegate<int>::Handler;
    event.Add(Handler::Bind<&Listener::OnValue>(a));
    event.Add(Handler::Bind<&Listener::OnValue>(b));
    event.Add(Handler::Bind<&Listener::OnValue>(a));

    // The list is a, b, a. Taking the last match leaves a, b; taking the first would leave b, a
    // and log "b:1" before "a:1". The stranger matches no entry, so removing it changes nothing.
    event.Remove(Handler::Bind<&Listener::OnValue>(a));
    event.Remove(Handler::Bind<&Listener::OnValue>(stranger));
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(DelegateTest, MulticastDestroyedByOneOfItsHandlersFinishesTheInvocationSafely) {
    auto event = std::make_unique<MulticastDelegate<>>();
    Listener b{"b"};
    // The handler destroys the multicast delegate while its Invoke is still running, yet b must
    // still be called. The handlers left to run therefore have to be kept alive by something other
    // than the object itself.
    event->Add(MulticastDelegate<>::Handler::FromCallable([&] { event.reset(); }));
    event->Add(MulticastDelegate<>::Handler::Bind<&Listener::OnPing>(b));
    event->Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

// Each step runs inside the first handler of the first invocation.
struct ChangeDuringInvoke {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas given here can't capture; the event and both
    // listeners come in as arguments.
    void (*change)(MulticastDelegate<>&, Listener&, Listener&);
    std::vector<std::string> expected;  // "|" ends each invocation
};

class MulticastChangeDuringInvoke : public ::testing::TestWithParam<ChangeDuringInvoke> {};

TEST_P(MulticastChangeDuringInvoke, TakesEffectFromTheNextInvocation) {
    // This suite doesn't derive from DelegateTest, so it has to empty the shared list itself.
    calls.clear();
    MulticastDelegate<> event;
    Listener b{"b"}, c{"c"};
    bool changed = false;
    auto first = MulticastDelegate<>::Handler::FromCallable([&] {
        calls.push_back("a");
        if (!changed) {
            changed = true;
            GetParam().change(event, b, c);
        }
    });
    event.Add(first);
    event.Add(MulticastDelegate<>::Handler::Bind<&Listener::OnPing>(b));
    // The first round shows that the running invocation keeps its old handlers, the second that
    // the change has arrived.
    for (int i = 0; i < 2; ++i) {
        event.Invoke();
        calls.push_back("|");
    }
    EXPECT_EQ(calls, GetParam().expected);
}

// In each case the first round is "a", "b", whatever the change was. The second lacks b after
// RemoveLater, gains c at the end after Add, and after Clear consists of the closing "|" alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulticastChangeDuringInvoke,
    ::testing::Values(
        ChangeDuringInvoke{"RemoveLater",
                           [](MulticastDelegate<>& e, Listener& b, Listener&) {
                               e.Remove(MulticastDelegate<>::Handler::Bind<&Listener::OnPing>(b));
                           },
                           {"a", "b", "|", "a", "|"}},
        ChangeDuringInvoke{"Add",
                           [](MulticastDelegate<>& e, Listener&, Listener& c) {
                               e.Add(MulticastDelegate<>::Handler::Bind<&Listener::OnPing>(c));
                           },
                           {"a", "b", "|", "a", "b", "c", "|"}},
        ChangeDuringInvoke{"Clear",
                           [](MulticastDelegate<>& e, Listener&, Listener&) { e.Clear(); },
                           {"a", "b", "|", "|"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace Quillbarrow::Tests
