/*
 * Checks when subscribers of a property hear a value, mostly by comparing a log of everything they
 * received. The harder cases act from inside a notification: they set the value again, subscribe,
 * dispose, or destroy the property. The rest cover handles that outlive their property, reading
 * from and writing to JSON, and a bag that disposes the subscriptions it holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/ReactivePropertyJson.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::DisposableBag;
using Engine::ReactiveProperty;
using Engine::Subscription;

// Subscribers that write "name:value" for every value they receive.
class ReactivePropertyTest : public ::testing::Test {
protected:
    // Subscribing calls the new subscriber at once, so this already writes one entry; tests that
    // care only about later values clear the log afterwards. The lambda keeps its own copy of the
    // name but points back to the fixture for the log.
    Subscription Record(ReactiveProperty<int>& property, const std::string& name) {
        return property.Subscribe([this, name](int value) { Seen(name, value); });
    }
    void Seen(const std::string& name, int value) {
        log.push_back(name + ":" + std::to_string(value));
    }

    std::vector<std::string> log;
};

TEST_F(ReactivePropertyTest, SubscribeHandsOverTheCurrentValueAndEqualSetsNotifyNobody) {
    ReactiveProperty<int> property(5);
    auto a = Record(property, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:5"}));

    // Equal to the current value, so nothing is logged. Assignment follows the same rule: of the
    // two that set 6, only the first is heard.
    property.SetValue(5);
    property = 6;
    property = 6;
    EXPECT_EQ(property.Value(), 6);
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "a:6"}));
}

// a, b and c subscribed in that order; b answers 1 with 2 from inside the notification. The new
// value reaches everyone at once, c included, before the older value reaches c.
TEST_F(ReactivePropertyTest, ValueSetDuringNotificationReachesLaterSubscribersFirst) {
    ReactiveProperty<int> property(0);
    auto a = Record(property, "a");
    auto b = property.Subscribe([&](int value) {
        Seen("b", value);
        // The check also ends the recursion: the nested round brings b the value 2, which sets
        // nothing.
        if (value == 1) {
            property = 2;
        }
    });
    auto c = Record(property, "c");
    log.clear();

    // The nested round for 2 finishes before the round for 1 goes on to c. The last value c hears
    // is then 1 although the property holds 2, so a subscriber that needs the latest value must
    // ask Value().
    property = 1;

    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2", "c:2", "c:1"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST_F(ReactivePropertyTest, SubscriberAddedDuringNotificationGetsOnlyTheCurrentValue) {
    ReactiveProperty<int> property(0);
    Subscription late;
    auto a = property.Subscribe([&](int value) {
        Seen("a", value);
        if (value == 1) {
            // The new subscriber is handed 1 on subscribing and is left out of the round in
            // progress; otherwise "late:1" would appear twice.
            late = Record(property, "late");
        }
    });
    log.clear();

    property = 1;
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "late:1"}));
    property = 2;
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "late:1", "a:2", "late:2"}));
}

TEST_F(ReactivePropertyTest, SubscriberDisposedDuringNotificationIsNotCalledAfter) {
    ReactiveProperty<int> property(0);
    // Declared ahead of the lambdas that capture them by reference. Both are assigned only after a
    // has subscribed, so a is called first and can dispose b before its turn.
    Subscription b, self;
    auto a = property.Subscribe([&](int value) {
        Seen("a", value);
        if (value == 1) {
            b.Dispose();
        }
    });
    b = Record(property, "b");
    self = property.Subscribe([&](int value) {
        Seen("self", value);
        // The first call, with 0, comes from inside Subscribe, before self has been assigned.
        // Waiting for 1 makes sure there is a subscription to dispose.
        if (value == 1) {
            self.Dispose();
        }
    });
    log.clear();

    property = 1;
    property = 2;

    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "self:1", "a:2"}));
    EXPECT_EQ(property.SubscriberCount(), 1U);
}

TEST_F(ReactivePropertyTest, DisposingIsIdempotentAndSafeAfterThePropertyIsGone) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    auto a = Record(*property, "a");
    // A copy stands for the same subscription: disposing a silences it even though the copy still
    // exists.
    auto copy = a;
    a.Dispose();
    a.Dispose();
    *property = 2;
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));

    auto b = Record(*property, "b");
    // From here on both handles outlive the property, so disposing them must not reach into it.
    property.reset();
    b.Dispose();
    copy.Dispose();
}

// An observer that destroys the property's owner: the rest of the notification is dropped.
TEST_F(ReactivePropertyTest, PropertyDestroyedDuringNotificationCallsNoOneAfter) {
    auto property = std::make_unique<ReactiveProperty<int>>(0);
    auto a = property->Subscribe([&](int value) {
        Seen("a", value);
        if (value == 1) {
            // This runs inside the assignment of 1, which must not touch the property's own
            // members once the subscriber returns.
            property.reset();
        }
    });
    auto b = Record(*property, "b");
    log.clear();

    *property = 1;

    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    a.Dispose();
    b.Dispose();
}

TEST_F(ReactivePropertyTest, AuthoredValueComesFromContent) {
    ReactiveProperty<int> property;
    nlohmann::json::parse(R"({"_value": 3})").at("_value").get_to(property);
    EXPECT_EQ(property.Value(), 3);
    EXPECT_EQ(nlohmann::json(property), nlohmann::json(3));
    // A value of the wrong type throws, and the property keeps the 3 it had.
    EXPECT_THROW(nlohmann::json::parse(R"("three")").get_to(property), nlohmann::json::exception);
    EXPECT_EQ(property.Value(), 3);
}

TEST_F(ReactivePropertyTest, BagDisposesEverythingItHoldsAndCanBeRefilled) {
    ReactiveProperty<int> property(0);
    {
        DisposableBag bag;
        bag.Add(Record(property, "a"));
        bag.Add(Record(property, "b"));
        property = 1;
        // Disposing empties the bag but doesn't retire it. The value 2 is heard by nobody, then c
        // joins the same bag and is handed that 2.
        bag.Dispose();
        EXPECT_EQ(bag.Count(), 0U);
        property = 2;

        bag.Add(Record(property, "c"));
        DisposableBag other;
        other.Add(Record(property, "d"));
        bag = std::move(other);  // c is disposed, d moves over
        property = 3;
    }
    // The bag's destructor has disposed d at the end of the block, so 4 is logged by no one.
    property = 4;

    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "a:1", "b:1", "c:2", "d:2", "d:3"}));
    EXPECT_EQ(property.SubscriberCount(), 0U);
}

}  // namespace
}  // namespace Quillbarrow::Tests
