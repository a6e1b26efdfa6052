/*
 * Checks what happens to a flow when the object it belongs to goes away. A member coroutine is
 * bound to its object's lifetime, and other flows can be bound with StartTask or BindTo; when an
 * owner ends, the flow is dropped without being resumed, and its locals go with its frame. The
 * tests follow this through a live counter and a resumed flag kept outside the owners. Flows with
 * no owner carry on, and get a cancellation if they were awaiting a dropped task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tests/Engine/Async/AsyncFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Lives in the fixture and not in the owner, so it can still be read after the owner is destroyed.
struct FlowRecord {
    int live = 0;  // probes alive in the flows' frames
    bool resumed = false;
};

// Its flows are member coroutines, so they are bound to it without a word.
class Waiter : public Component {
public:
    explicit Waiter(FlowRecord& record) : _record(record) {}

    Task<> WaitThenMark(int milliseconds) {
        LiveProbe probe(_record.live);
        co_await Delay(milliseconds);
        _record.resumed = true;
    }
    // Holds two probes while waiting, its own and the one in the child's frame, so the count shows
    // whether both frames were freed.
    Task<> AwaitOwnChild() {
        LiveProbe probe(_record.live);
        co_await WaitThenMark(1000);
        _record.resumed = true;
    }

private:
    FlowRecord& _record;
};

class LifetimeTest : public AsyncFixture {
protected:
    Waiter& MakeWaiter(const std::string& sceneName = "S") {
        Waiter* waiter = nullptr;
        LoadScene(sceneName, [&](Scene& scene) {
            waiter = &scene.CreateObject("Waiter").AddComponent<Waiter>(record);
        });
        return *waiter;
    }

    FlowRecord record;
};

TEST_F(LifetimeTest, AComponentDestroyedWhileItsFlowWaitsEndsTheFlowSilently) {
    Waiter& waiter = MakeWaiter();
    Forget(waiter.WaitThenMark(1000), "WaitThenMark");
    Forget(waiter.AwaitOwnChild(), "AwaitOwnChild");
    // One probe for the plain flow and two for the nested pair.
    EXPECT_EQ(record.live, 3);
    Frames(5);
    waiter.Owner().Destroy();
    Frames(1);
    EXPECT_EQ(record.live, 0) << "locals destroyed with the frames";
    EXPECT_EQ(Sched().PendingWaitCount(), 0u);
    EXPECT_EQ(Sched().ForgottenTaskCount(), 0u);
    // The waits were due after 60 frames, so 100 would expose a flow that still resumed.
    Frames(100);
    EXPECT_FALSE(record.resumed);
    // Dropping writes no "was cancelled" line, unlike a cancellation reaching Forget.
    EXPECT_TRUE(Logs().Lines().empty());
}

TEST_F(LifetimeTest, StartTaskBindsAFlowThatIsNotAMemberOfItsOwner) {
    Waiter& waiter = MakeWaiter();
    // The record is a parameter and not a capture, so the coroutine frame holds the reference
    // itself and does not rely on the closure.
    auto flow = [](FlowRecord& r) -> Task<> {
        LiveProbe probe(r.live);
        co_await NextFrame();
        r.resumed = true;
    };
    StartTask(waiter, flow(record), "Flow");
    waiter.Destroy();
    Frames(3);
    EXPECT_FALSE(record.resumed);
    EXPECT_EQ(record.live, 0);
}

TEST_F(LifetimeTest, ATaskWithSeveralOwnersEndsWithTheFirstToGo) {
    Lifetime pool;
    Lifetime parent;
    auto manager = std::make_unique<Lifetime>();
    auto flow = [](FlowRecord& r) -> Task<> {
        LiveProbe probe(r.live);
        co_await NextFrame();
        co_await NextFrame();
        r.resumed = true;
    };
    Forget(flow(record).BindTo(pool.Token()).BindTo(parent.Token()).BindTo(manager->Token()),
           "Flow");
    Frames(1);
    // The other two lifetimes last until the end of the test, so only this one can end the flow.
    // It has one NextFrame left and would set resumed in the next frame.
    manager.reset();
    Frames(2);
    EXPECT_FALSE(record.resumed);
    EXPECT_EQ(record.live, 0);
}

TEST_F(LifetimeTest, AFlowAwaitingATaskWhoseOwnerDiedGetsACancellation) {
    Waiter& waiter = MakeWaiter();
    bool cancelled = false;
    // This lambda has no owner, so it survives the waiter and can be told that the awaited task is
    // gone.
    auto outerFlow = [&]() -> Task<> {
        try {
            co_await waiter.WaitThenMark(1000);
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    auto outer = outerFlow();
    Frames(2);
    waiter.Owner().Destroy();
    Frames(1);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(outer.IsDone());
    EXPECT_EQ(record.live, 0);
}

TEST_F(LifetimeTest, AHeldTaskReportsItWasDroppedAndFreesItsFrameWithTheHandle) {
    Waiter& waiter = MakeWaiter();
    auto task = waiter.WaitThenMark(100);
    waiter.Destroy();
    Frames(10);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsDropped());
    EXPECT_THROW(task.Result(), OperationCanceledException);
    // The flow was dropped, but the handle still owns the frame, so the probe stays alive until
    // the handle is replaced.
    EXPECT_EQ(record.live, 1);
    task = Task<>();
    EXPECT_EQ(record.live, 0);
}

// Not a component: anything with a Lifetime() binds its member coroutines.
class PlainOwner {
public:
    explicit PlainOwner(FlowRecord& record) : _record(record) {}
    [[nodiscard]] LifetimeToken Lifetime() const { return _lifetime.Token(); }

    Task<> MarkNextFrame() {
        co_await NextFrame();
        _record.resumed = true;
    }
    // Taking the task by value makes this frame its owner, so the child lives as long as the flow
    // awaiting it.
    Task<> AwaitThenMark(Task<> awaited) {
        co_await std::move(awaited);
        _record.resumed = true;
    }

private:
    FlowRecord& _record;
    // The qualifier is needed because inside this class the plain name finds the member function
    // Lifetime and not the type.
    Engine::Lifetime _lifetime;
};

TEST_F(LifetimeTest, AnOwnerEndedByAnotherFlowInTheSameTickIsNotResumedInto) {
    auto owner = std::make_unique<PlainOwner>(record);
    auto killer = [&]() -> Task<> {
        co_await NextFrame();
        owner.reset();
    };
    // Starting the killer first matters: waits due in one tick resume in await order, so the owner
    // is already gone when the second flow's turn comes.
    auto first = killer();
    auto second = owner->MarkNextFrame();
    Frames(1);
    EXPECT_FALSE(record.resumed);
    EXPECT_TRUE(second.IsDropped());
}

TEST_F(LifetimeTest, ATaskFinishingAfterItsAwaitersOwnerDiedDoesNotResumeIt) {
    auto owner = std::make_unique<PlainOwner>(record);
    auto child = [&]() -> Task<> {
        co_await NextFrame();
        // The child destroys its awaiter's owner and then finishes normally. The finish must not
        // resume the parent, which would write through the destroyed owner.
        owner.reset();
    };
    auto parent = owner->AwaitThenMark(child());
    Frames(2);
    EXPECT_FALSE(record.resumed);
    EXPECT_TRUE(parent.IsDropped());
    EXPECT_EQ(Sched().PendingWaitCount(), 0u);
}

// The scene switch: holds nothing of the scene that started it.
Task<> SwitchThroughLoading(std::string target) {
    // The load is requested but not awaited. The target is held by value, since it is needed again
    // 3000 ms later.
    Runtime::Current().Scenes().LoadSceneAsync("Loading");
    co_await Delay(3000);
    Runtime::Current().Scenes().LoadSceneAsync(target);
}

TEST_F(LifetimeTest, AFlowWithoutAnOwnerOutlivesTheSceneThatStartedIt) {
    Rt().Scenes().Register({"Loading", -1, nullptr});
    Rt().Scenes().Register({"Menu", 0, nullptr});
    Waiter& waiter = MakeWaiter("Game");
    Forget(waiter.WaitThenMark(2000), "WaitThenMark");
    Forget(SwitchThroughLoading("Menu"), "SceneProcessAsync");
    Frames(1);
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Loading");
    EXPECT_EQ(record.live, 0) << "the bound flow went with the scene";
    // Together with the first frame this makes 180, where the 3000 ms delay ends and the menu is
    // requested. The switch shows one frame later, in frame 181.
    Frames(179);
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Loading");
    Frames(1);
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Menu");
    EXPECT_FALSE(record.resumed);
    EXPECT_EQ(Sched().ForgottenTaskCount(), 0u);
}

}  // namespace
}  // namespace Quillbarrow::Tests
