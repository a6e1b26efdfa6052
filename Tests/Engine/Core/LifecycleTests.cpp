/*
 * Records the callbacks of components and checks their order while objects are loaded, switched on
 * and off, instantiated, destroyed or kept across scenes. Recorder writes each callback to one
 * shared list and can run a hook in Awake or Update, which lets a test act in the middle of a
 * pass. Loading a scene through the fixture also runs one frame, so its events reach up to
 * LateUpdate. Tests that care about a later step clear the list just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

std::vector<std::string> g_events;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    // Can be set after AddComponent inside a scene or template builder, because Awake waits there
    // until the builder has returned. The entry for the callback is written before the hook runs.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { g_events.push_back(_name + "." + what); }
    std::string _name;
};

class LifecycleTest : public RuntimeFixture {
protected:
    // Events left by an earlier test would spoil the comparisons, as the list is a global.
    LifecycleTest() { g_events.clear(); }
};

TEST_F(LifecycleTest, LoadRunsAwakeAndEnableObjectByObjectThenStartBeforeFirstUpdate) {
    LoadScene("S", [](Scene& scene) {
        auto& a = scene.CreateObject("A");
        a.AddComponent<Recorder>("a1");
        a.AddComponent<Recorder>("a2");
        a.CreateChild("A/child").AddComponent<Recorder>("c");
        scene.CreateObject("B").AddComponent<Recorder>("b");
    });
    // Awake and OnEnable come in pairs, component by component, with a child before the next root.
    // Start, Update and LateUpdate are separate passes over all four components, which makes 4 * 5
    // = 20 events.
    const std::vector<std::string> expected = {
        "a1.Awake",   "a1.OnEnable",   "a2.Awake",      "a2.OnEnable",  "c.Awake",
        "c.OnEnable", "b.Awake",       "b.OnEnable",    "a1.Start",     "a2.Start",
        "c.Start",    "b.Start",       "a1.Update",     "a2.Update",    "c.Update",
        "b.Update",   "a1.LateUpdate", "a2.LateUpdate", "c.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(LifecycleTest, EverythingEnabledHasRunBeforeAnyStart) {
    LoadScene("S", [](Scene& scene) {
        for (int i = 0; i < 5; ++i) {
            scene.CreateObject("O").AddComponent<Recorder>(std::to_string(i));
        }
    });
    auto firstStart = std::find_if(g_events.begin(), g_events.end(),
                                   [](const std::string& e) { return e.ends_with(".Start"); });
    // Searching backwards finds the last OnEnable, and base() of that reverse iterator points one
    // past it.
    auto lastEnable = std::find_if(g_events.rbegin(), g_events.rend(),
                                   [](const std::string& e) { return e.ends_with(".OnEnable"); });
    ASSERT_NE(firstStart, g_events.end());
    // The added 1 makes up for base() pointing one past the match. Five recorders fill places 0 to
    // 9 with Awake and OnEnable, so the first Start is at 10 and the check reads 10 < 11.
    EXPECT_LT(std::distance(g_events.begin(), lastEnable.base()),
              std::distance(g_events.begin(), firstStart) + 1);
}

TEST_F(LifecycleTest, ComponentDestroyedDuringCreationNeverStarts) {
    LoadScene("S", [](Scene& scene) {
        auto& r = scene.CreateObject("A").AddComponent<Recorder>("a");
        r.onAwake = [](Recorder& self) { self.Owner().Destroy(); };
    });
    Frames(2);
    // The object goes away in its own Awake, so OnEnable is skipped, and OnDisable with it, since
    // the component was never enabled. OnDestroy still answers the Awake that did run.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDeactivationDisables) {
    GameObject* hidden = nullptr;
    LoadScene("S", [&](Scene& scene) {
        hidden = &scene.CreateObject("H");
        // Switched off before the component is added, so not even Awake runs during the load or
        // its frame.
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>("h");
    });
    EXPECT_TRUE(g_events.empty());
    hidden->SetActive(true);
    // Activation calls Awake and OnEnable at once, while Start waits for the next frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    g_events.clear();
    Frames(1);
    EXPECT_EQ(g_events.front(), "h.Start");
    g_events.clear();
    hidden->SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"h.OnDisable"}));
    g_events.clear();
    hidden->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"h.OnEnable"}));  // created once only
}

// The start pass is skipped while nothing waits to start; components that started and left, or
// were turned off before their start, must not hide one that waits.
TEST_F(LifecycleTest, AComponentEnabledAfterOthersCameAndWentStillStarts) {
    Scene& scene =
        LoadScene("S", [](Scene& built) { built.CreateObject("A").AddComponent<Recorder>("a"); });
    // The load's frame has already started "a", so it no longer counts among those that wait.
    scene.Root(0).SetActive(false);  // disabled after its start
    auto& early = scene.CreateObject("B").AddComponent<Recorder>("b");
    early.SetEnabled(false);  // disabled before its start
    scene.CreateObject("C").AddComponent<Recorder>("c");
    g_events.clear();
    Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "c.Start"), 1);
    // Being off only put its start off: "b" gets its Start in the first frame after it is enabled.
    early.SetEnabled(true);
    g_events.clear();
    Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "b.Start"), 1);
}

TEST_F(LifecycleTest, DestroyedObjectAnswersThatItIsGoneAndUnloadDisablesThenDestroys) {
    Ref<Recorder> ref;
    LoadScene("S", [&](Scene& scene) {
        ref = &scene.CreateObject("A").AddComponent<Recorder>("a");
        scene.CreateObject("B").AddComponent<Recorder>("b");
    });
    ASSERT_TRUE(ref.IsAlive());
    ref->Owner().Destroy();
    EXPECT_TRUE(ref.IsAlive());  // deferred to the end of the stage
    // No frame is run here, so the pending destruction is carried out by hand. Until then the
    // reference still answers that the object is alive.
    Rt().Scenes().FlushDestroyed();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(ref.Get(), nullptr);
    // Removes what the destruction of "a" recorded, so that only the events of the unload remain.
    g_events.clear();
    Rt().Scenes().UnloadAll();
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, InstantiatedTreeIsBuiltWholeBeforeItsCallbacks) {
    Scene* scene = &LoadScene("S", [](Scene&) {});
    ObjectTemplate prefab("P", [](GameObject& root) {
        auto& first = root.AddComponent<Recorder>("p1");
        first.onAwake = [](Recorder& self) {
            // The sibling added after this one in the template already exists.
            g_events.push_back(self.Owner().ComponentCount() == 2 ? "whole" : "partial");
        };
        root.AddComponent<Recorder>("p2");
    });
    g_events.clear();
    Instantiate(prefab, *scene);
    // "whole" stands right after the first Awake: both components were there before the first
    // callback ran. No Start follows, because no frame has run since the instantiation.
    EXPECT_EQ(g_events, (std::vector<std::string>{"p1.Awake", "whole", "p1.OnEnable", "p2.Awake",
                                                  "p2.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    LoadScene("S", [](Scene& s) {
        auto& spawner = s.CreateObject("Spawner").AddComponent<Recorder>("s");
        spawner.onUpdate = [](Recorder& self) {
            // Keeps the spawner from adding another child in each later frame, so the counts below
            // stay at 1.
            if (self.Owner().ChildCount() == 0) {
                self.Owner().CreateChild("New").AddComponent<Recorder>("n");
            }
        };
    });
    // The load's frame ran the spawner's first Update.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "n.Update"), 0);
    // Awake came at once, within the frame that made the object; only Start and Update had to wait
    // for the next one.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "n.Awake"), 1);
    g_events.clear();
    Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "n.Start"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "n.Update"), 1);
}

TEST_F(LifecycleTest, PersistentObjectSurvivesSceneLoads) {
    Ref<Recorder> keeper;
    LoadScene("First", [&](Scene& scene) {
        keeper = &scene.CreateObject("Keeper").AddComponent<Recorder>("k");
        scene.CreateObject("Other").AddComponent<Recorder>("o");
    });
    // Called after the load, so the keeper has already been through its callbacks in the first
    // scene. The second load then destroys "o" but not "k".
    Rt().Scenes().DontDestroyOnLoad(keeper->Owner());
    g_events.clear();
    LoadScene("Second", [](Scene&) {});
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "o.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "k.OnDestroy"), 0);
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Second");
}

TEST_F(LifecycleTest, ARootKeptAcrossLoadsInItsAwakeLeavesTheNextRootItsTurn) {
    LoadScene("Kept", [&](Scene& scene) {
        // The keeper leaves its scene while the load is still going through the roots. A walk by
        // plain index would then find Next moved up into the place just handled and pass it over.
        scene.CreateObject("Keeper").AddComponent<Recorder>("k").onAwake = [this](Recorder& k) {
            Rt().Scenes().DontDestroyOnLoad(k.Owner());
        };
        scene.CreateObject("Next").AddComponent<Recorder>("n");
    });
    // The kept root itself must not lose its OnEnable, nor get it twice, by moving away during its
    // Awake.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "k.OnEnable"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "n.OnEnable"), 1)
        << "the root after the kept one must still be enabled";
}

}  // namespace
}  // namespace Quillbarrow::Tests
