/*
 * Checks which components the per-frame walk calls and in what order. Components append their name
 * and callback to one shared list, and Frame() runs a single frame and returns what that frame
 * added. The tests first compare the callback mask worked out for each class with the calls it
 * really gets, then change the hierarchy between frames and from inside an Update. Objects with
 * only quiet components lie on the path, so a walk that skips too much loses calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// The frame walks skip objects whose components all keep the empty callbacks; whatever a class
// overrides, however it came by it and wherever it sits, must still be called in hierarchy order.

std::vector<std::string> g_calls;

// Has the mask 0, so it gives the walk no reason to visit its object. Children below such an
// object must be reached all the same.
class Quiet : public Component {
protected:
    void Start() override { g_calls.emplace_back("quiet.Start"); }  // not a frame callback
};

class Updater : public Component {
public:
    explicit Updater(std::string name) : _name(std::move(name)) {}
    // Runs inside Update, after the call was noted, so a test can change the scene while the walk
    // is under way.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void Note(const char* what) const { g_calls.push_back(_name + "." + what); }

private:
    std::string _name;
};

// Overrides nothing itself: its mask has to come from the Update it inherits.
class InheritsUpdate : public Updater {
public:
    using Updater::Updater;
};

class AddsGui : public Updater {
public:
    using Updater::Updater;

protected:
    void OnGUI() override { Note("OnGUI"); }
};

// The override is private, so code outside cannot name it through this class, yet it must be found
// and called through the base.
class PrivateLate : public Component {
    void LateUpdate() override { g_calls.emplace_back("x.LateUpdate"); }
};

class FrameCallbackTest : public RuntimeFixture {
protected:
    // The list is a global and outlives a test, so each one starts by emptying it.
    FrameCallbackTest() { g_calls.clear(); }

    // A frame's calls, the starts left out.
    std::vector<std::string> Frame() {
        // Drops what loading the scene has recorded, so that only the calls of the next frame are
        // returned.
        g_calls.clear();
        Frames(1);
        std::erase_if(g_calls, [](const std::string& call) { return call.ends_with("Start"); });
        return g_calls;
    }
};

TEST_F(FrameCallbackTest, EachClassIsCalledForWhatItOverridesUnderObjectsWithNothingToDo) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        FrameCallbacks::Mask mask;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject& o) { o.AddComponent<Quiet>(); }, 0, {}},
        {"update",
         [](GameObject& o) { o.AddComponent<Updater>("x"); },
         FrameCallbacks::Update,
         {"x.Update"}},
        {"inherited",
         [](GameObject& o) { o.AddComponent<InheritsUpdate>("x"); },
         FrameCallbacks::Update,
         {"x.Update"}},
        {"gained",
         [](GameObject& o) { o.AddComponent<AddsGui>("x"); },
         FrameCallbacks::Update | FrameCallbacks::Gui,
         {"x.Update", "x.OnGUI"}},
        {"private",
         [](GameObject& o) { o.AddComponent<PrivateLate>(); },
         FrameCallbacks::LateUpdate,
         {"x.LateUpdate"}},
    };
    // Of<T>() needs the type at compile time, while the cases hide theirs inside a lambda. The two
    // lists are therefore matched by index and must be kept in the same order.
    const std::vector<FrameCallbacks::Mask> masks = {
        FrameCallbacks::Of<Quiet>(), FrameCallbacks::Of<Updater>(),
        FrameCallbacks::Of<InheritsUpdate>(), FrameCallbacks::Of<AddsGui>(),
        FrameCallbacks::Of<PrivateLate>()};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(masks[i], cases[i].mask);
        LoadScene(cases[i].name, [&](Scene& scene) {
            GameObject& root = scene.CreateObject("Root");
            root.AddComponent<Quiet>();
            // Middle has no component at all and Root only a quiet one, so the leaf is reached
            // only if the walk looks past both.
            GameObject& leaf = root.CreateChild("Middle").CreateChild("Leaf");
            leaf.AddComponent<Quiet>();
            cases[i].add(leaf);
        });
        EXPECT_EQ(Frame(), cases[i].calls);
    }
}

// Objects that come, go and move between frames and during a walk keep the walk's reach exact.
TEST_F(FrameCallbackTest, MovesInstancesAndRemovalsKeepEveryUpdateReached) {
    GameObject* quietTree = nullptr;
    GameObject* pair = nullptr;
    Updater* mover = nullptr;
    Updater* spawner = nullptr;
    Scene& scene = LoadScene("S", [&](Scene& built) {
        spawner = &built.CreateObject("Spawner").AddComponent<Updater>("spawner");
        mover = &built.CreateObject("Mover").AddComponent<Updater>("mover");
        pair = &built.CreateObject("Pair");
        pair->AddComponent<Updater>("first");
        pair->AddComponent<Updater>("second");
        quietTree = &built.CreateObject("Quiet");
        quietTree->AddComponent<Quiet>();
        quietTree->CreateChild("Deep").AddComponent<Quiet>();
    });
    EXPECT_EQ(Frame(), (std::vector<std::string>{"spawner.Update", "mover.Update", "first.Update",
                                                 "second.Update"}));

    // The mover becomes the last child of the quiet tree, behind Deep, so its call moves from
    // second place to the end.
    mover->Owner().SetParent(quietTree);
    // GetComponent finds the component that was added first. Its neighbour on the same object must
    // still be called.
    pair->GetComponent<Updater>()->Destroy();
    ObjectTemplate made(
        "Made", [](GameObject& root) { root.CreateChild("Inner").AddComponent<Updater>("made"); });
    // Child(0) is still Deep, so "made" sits two levels below it and is called before the mover,
    // which is Deep's later sibling.
    Instantiate(made, quietTree->Child(0));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"spawner.Update", "second.Update", "made.Update",
                                                 "mover.Update"}));

    // Added during the walk, deep under objects with nothing to do: started and called from the
    // next frame on.
    bool spawned = false;
    spawner->onUpdate = [&] {
        // exchange returns the old value, so the child is added in the first Update only.
        if (!std::exchange(spawned, true)) {
            quietTree->Child(0).CreateChild("Late").AddComponent<Updater>("late");
        }
    };
    // The walk reaches Deep after the spawner has run, yet "late" is not called in this frame. In
    // the next one it stands between "made", the earlier child of Deep, and the mover.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"spawner.Update", "second.Update", "made.Update",
                                                 "mover.Update"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"spawner.Update", "second.Update", "made.Update",
                                                 "late.Update", "mover.Update"}));
    // Four roots were built, and the mover is now a child.
    EXPECT_EQ(scene.RootCount(), 3u);
}

TEST_F(FrameCallbackTest, ComponentsTurnedOnOffOrDestroyedMidWalkAreCalledAsTheyStandWhenReached) {
    Updater* first = nullptr;
    Updater* disabled = nullptr;
    Updater* enabled = nullptr;
    Updater* destroyed = nullptr;
    LoadScene("S", [&](Scene& scene) {
        first = &scene.CreateObject("First").AddComponent<Updater>("first");
        GameObject& quiet = scene.CreateObject("Quiet");
        quiet.AddComponent<Quiet>();
        disabled = &quiet.CreateChild("A").AddComponent<Updater>("disabled");
        enabled = &quiet.CreateChild("B").AddComponent<Updater>("enabled");
        destroyed = &scene.CreateObject("C").AddComponent<Updater>("destroyed");
    });
    enabled->SetEnabled(false);
    bool done = false;
    // First is the first root, so its changes are made before the walk gets to the other three.
    // Each of them counts at once: "disabled" and "destroyed" drop out of this very frame and
    // "enabled" joins it.
    first->onUpdate = [&] {
        if (!std::exchange(done, true)) {
            disabled->SetEnabled(false);
            enabled->SetEnabled(true);
            destroyed->Owner().Destroy();
        }
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"first.Update", "enabled.Update"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"first.Update", "enabled.Update"}));
    // Turning it back on restores its old place, before "enabled", because the order follows the
    // hierarchy and not the time of enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"first.Update", "disabled.Update", "enabled.Update"}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
