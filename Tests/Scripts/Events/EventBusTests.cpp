/*
 * Checks which handlers an event bus calls, and in what order, as bindings are added, removed or
 * destroyed before and during a raise. Each table case runs on a fresh World whose listeners write
 * their names to one shared log, and World::Raise adds "|" once the bus returns, so the log shows
 * which raise each call belongs to. The bus is reached through static calls and outlives a World,
 * so cases that leave a binding registered rely on its destruction to take it off the bus before
 * the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"

namespace Quillbarrow::Tests {
namespace {

using Helpers::Events::EventBinding;

struct TestEvent : Abstracts::Events::IEvent {
    int Value = 0;
};
using Bus = Helpers::Events::EventBus<TestEvent>;

// A listener in the game's pattern: a binding per event type, handlers that are its own methods.
struct Listener {
    Listener(std::string name, std::vector<std::string>& log) : Name(std::move(name)), Log(&log) {}

    void OnEvent() {
        // The name is logged before the hook runs, because the hook may destroy this listener and
        // no member may be touched after that.
        Log->push_back(Name);
        if (DuringCall) {
            const auto call = DuringCall;  // a copy: the call may destroy this listener
            call();
        }
    }
    void OnEventValue(TestEvent event) { Log->push_back(Name + ":" + std::to_string(event.Value)); }
    // Each call adds another OnEvent entry to the binding, so a case that only wants to register
    // again calls Bus::Register directly.
    void Listen() {
        Binding.Add<&Listener::OnEvent>(*this);
        Bus::Register(Binding);
    }

    std::string Name;
    std::vector<std::string>* Log;
    EventBinding<TestEvent> Binding;
    std::function<void()> DuringCall;
};

struct World {
    // Declared before the listeners, so it is destroyed after them; each listener keeps a pointer
    // to it.
    std::vector<std::string> log;
    std::unique_ptr<Listener> a = std::make_unique<Listener>("a", log);
    std::unique_ptr<Listener> b = std::make_unique<Listener>("b", log);
    std::unique_ptr<Listener> c = std::make_unique<Listener>("c", log);

    void Raise(int value = 0) {
        // The empty braces initialise the IEvent base of the aggregate; the value then goes to
        // Value.
        Bus::Raise(TestEvent{{}, value});
        log.push_back("|");
    }
};

struct BusCase {
    const char* name;
    std::function<void(World&)> run;
    std::vector<std::string> expected;  // "|" ends each raise
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BusCase& c, std::ostream* os) {
    *os << c.name;
}

class EventBusCases : public ::testing::TestWithParam<BusCase> {};

TEST_P(EventBusCases, CallsExactlyTheExpectedHandlers) {
    World world;
    GetParam().run(world);
    EXPECT_EQ(world.log, GetParam().expected);
}

const BusCase Cases[] = {
    {"NothingRegistered", [](World& w) { w.Raise(); }, {"|"}},
    {"RegisteredTwiceCalledOnceAndOneDeregisterRemoves",
     [](World& w) {
         w.a->Listen();
         // Registering the same binding again gives it no second place: the first raise logs a
         // single "a", and one Deregister is enough to silence it.
         Bus::Register(w.a->Binding);
         w.Raise();
         Bus::Deregister(w.a->Binding);
         w.Raise();
     },
     {"a", "|", "|"}},
    {"DeregisteringAnAbsentBindingDoesNothing",
     [](World& w) {
         w.a->Listen();
         Bus::Deregister(w.b->Binding);
         w.Raise();
     },
     {"a", "|"}},
    {"NoArgumentHandlersBeforeValueHandlers",
     [](World& w) {
         // The value handler is added first, yet "a" is logged before "a:5", so the kind of
         // handler decides the order here, not the time of adding.
         w.a->Binding.Add<&Listener::OnEventValue>(*w.a);
         w.a->Listen();
         w.Raise(5);
     },
     {"a", "a:5", "|"}},
    {"FreshHandlerForSameMethodRemovesIt",
     [](World& w) {
         w.a->Listen();
         w.a->Binding.Add<&Listener::OnEventValue>(*w.a);
         // Add and Remove each name the method and object anew, so an entry has to be matched by
         // those two and not by the identity of a stored handler.
         w.a->Binding.Remove<&Listener::OnEvent>(*w.a);
         w.a->Binding.Remove<&Listener::OnEventValue>(*w.a);
         w.Raise();
     },
     {"|"}},
    {"RemovingAHandlerNeverAddedChangesNothing",
     [](World& w) {
         w.a->Listen();
         w.a->Binding.Remove<&Listener::OnEventValue>(*w.a);
         w.a->Binding.Remove<&Listener::OnEvent>(*w.b);  // same method, other object
         w.Raise(1);
     },
     {"a", "|"}},
    {"RemoveTakesTheLastEqualEntry",
     [](World& w) {
         auto& binding = w.a->Binding;
         binding.Add<&Listener::OnEvent>(*w.a);
         binding.Add<&Listener::OnEvent>(*w.b);
         binding.Add<&Listener::OnEvent>(*w.a);
         // The entries are a, b, a. Taking the last a leaves a, b; taking the first would leave b,
         // a.
         binding.Remove<&Listener::OnEvent>(*w.a);
         Bus::Register(binding);
         w.Raise();
     },
     {"a", "b", "|"}},
    {"HandlerRemovedDuringInvocationStillRunsThenStops",
     [](World& w) {
         // In the first raise a's handler removes b's entry while the binding is being invoked,
         // and b still runs. In the second raise only a is left, and the repeated Remove finds
         // nothing.
         w.a->DuringCall = [&w] { w.a->Binding.Remove<&Listener::OnEvent>(*w.b); };
         w.a->Binding.Add<&Listener::OnEvent>(*w.a);
         w.a->Binding.Add<&Listener::OnEvent>(*w.b);
         Bus::Register(w.a->Binding);
         w.Raise();
         w.Raise();
     },
     {"a", "b", "|", "a", "|"}},
    {"FreedPlaceIsTakenByTheNextRegistration",
     [](World& w) {
         w.a->Listen();
         w.b->Listen();
         w.c->Listen();
         Bus::Deregister(w.b->Binding);
         Bus::Deregister(w.a->Binding);
         Bus::Register(w.b->Binding);  // takes a's place, the most recently freed
         // An appended b would be called after c; reusing a freed place puts it ahead.
         w.Raise();
     },
     {"b", "c", "|"}},
    {"BindingDeregisteredAndDestroyedDuringRaiseIsNotCalled",
     [](World& w) {
         w.a->Listen();
         w.b->Listen();
         // In the second raise the pointer is already null, so the reset does nothing.
         w.a->DuringCall = [&w] { w.b.reset(); };
         w.Raise();
         w.Raise();
     },
     {"a", "|", "a", "|"}},
    {"BindingRegisteredDuringRaiseHearsTheNextOne",
     [](World& w) {
         Bus::Register(w.c->Binding);
         w.a->Listen();
         Bus::Deregister(w.c->Binding);
         w.a->DuringCall = [&w] {
             // The binding is empty only until b first listens, so the second raise does not add
             // b's handler again.
             if (w.b->Binding.OnEventWithoutArgs.IsEmpty()) {
                 w.b->Listen();  // takes c's freed place, ahead of a
             }
         };
         w.Raise();
         w.Raise();
     },
     {"a", "|", "b", "a", "|"}},
    {"BindingAppendedDuringRaiseHearsTheNextOne",
     [](World& w) {
         w.a->Listen();
         w.a->DuringCall = [&w] {
             if (w.b->Binding.OnEventWithoutArgs.IsEmpty()) {
                 w.b->Listen();  // appended behind a, in a place this raise still reaches
             }
         };
         w.Raise();
         w.Raise();
     },
     {"a", "|", "a", "b", "|"}},
    {"BindingRegisteredDuringRaiseInAPlaceAheadHearsTheNextOne",
     [](World& w) {
         w.a->Listen();
         w.c->Listen();
         w.b->Listen();
         Bus::Deregister(w.c->Binding);
         // OnEvent runs a copy of the hook each time, so the flag is shared through a pointer; a
         // bool held by value would start at false in each copy. IsEmpty cannot serve here, as c's
         // binding already has its handler.
         auto once = std::make_shared<bool>(false);
         w.a->DuringCall = [&w, once] {
             if (!std::exchange(*once, true)) {
                 Bus::Register(w.c->Binding);  // c's old place, between a and b, not reached yet
             }
         };
         w.Raise();
         w.Raise();
     },
     {"a", "b", "|", "a", "c", "b", "|"}},
    {"NestedRaiseOfTheSameTypeRunsInside",
     [](World& w) {
         w.a->Listen();
         w.b->Listen();
         auto nested = std::make_shared<bool>(false);
         w.a->DuringCall = [nested] {
             if (!std::exchange(*nested, true)) {
                 // The outer raise logs a, the inner one logs a and b, then the outer goes on to
                 // b. Calling the bus directly adds no "|" for the inner raise.
                 Bus::Raise(TestEvent{});
             }
         };
         w.Raise();
     },
     {"a", "a", "b", "b", "|"}},
    {"BindingDestroyedByItsOwnHandlerStopsThere",
     [](World& w) {
         w.a->Binding.Add<&Listener::OnEventValue>(*w.a);
         w.a->Listen();
         w.b->Listen();
         // Destroying a from its no-argument handler drops its value handler, so "a:3" is missing,
         // but the raise still goes on to b.
         w.a->DuringCall = [&w] { w.a.reset(); };
         w.Raise(3);
     },
     {"a", "b", "|"}},
    {"DestroyedWhileRegisteredDeregistersItself",
     [](World& w) {
         w.a->Listen();
         w.b->Listen();
         w.a.reset();
         w.Raise();
     },
     {"b", "|"}},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EventBus, EventBusCases, ::testing::ValuesIn(Cases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EventBusTest, FailureInAHandlerEndsTheRaiseAndReachesTheRaiser) {
    World world;
    world.a->Listen();
    world.b->Listen();
    world.a->DuringCall = [] { throw std::runtime_error("boom"); };
    // Raised on the bus directly, so no "|" is logged; the lone "a" shows that b was not reached.
    EXPECT_THROW(Bus::Raise(TestEvent{}), std::runtime_error);
    EXPECT_EQ(world.log, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
