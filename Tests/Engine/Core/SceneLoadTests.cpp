/*
 * Exercises scene loading, object lookup, frame time, transforms and resource paths. Scenes are
 * registered with a name and build index, and a load request waits until the next frame, so the
 * tests step frames between asking and checking. The time test relies on the fixture's fake clock,
 * which makes elapsed time exact enough to compare. The transform and resource tests build their
 * objects directly and need no runtime.
 */
#include <gtest/gtest.h>

#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

struct Marker : Component {};
struct Other : Component {};

class SceneLoadTest : public RuntimeFixture {
protected:
    void SetUp() override {
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // other braces then convert to it. Loading has index -1 and is requested by name below.
        for (auto [name, index] : {std::pair{"Menu", 0}, {"Game", 1}, {"Loading", -1}}) {
            Rt().Scenes().Register({name, index, [](Scene& s) { s.CreateObject("Root"); }});
        }
    }
};

TEST_F(SceneLoadTest, LoadTakesEffectAtNextFrameAndLaterRequestReplacesEarlier) {
    auto& scenes = Rt().Scenes();
    scenes.LoadSceneAsync("Loading");
    // Both requests fall before the same frame, so this one, by index, replaces the one for
    // Loading and Game becomes active.
    scenes.LoadSceneAsync(1);
    EXPECT_EQ(scenes.ActiveScene(), nullptr);  // nothing happens inside the call
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
    scenes.LoadSceneAsync("Menu");
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 0);
}

TEST_F(SceneLoadTest, UnknownSceneIsReportedAndChangesNothing) {
    Rt().Scenes().LoadSceneAsync("Nowhere");
    Rt().Scenes().LoadSceneAsync(7);
    Frames(1);
    EXPECT_EQ(Rt().Scenes().ActiveScene(), nullptr);
    // One error for the unknown name and one for index 7, which no registered scene has.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2);
}

TEST_F(SceneLoadTest, FindFirstIncludesInactiveObjectsInHierarchyOrder) {
    Scene& scene = LoadScene("Find", [](Scene& s) {
        // Hidden is created first and is inactive, so it is the first match by default and is
        // passed over when FindFirst is given false.
        auto& hidden = s.CreateObject("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Marker>();
        s.CreateObject("Shown").AddComponent<Marker>();
    });
    Marker* first = scene.FindFirst<Marker>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "Hidden");
    EXPECT_EQ(scene.FindFirst<Marker>(false)->Owner().Name(), "Shown");
    EXPECT_EQ(scene.FindFirst<Other>(), nullptr);
    EXPECT_EQ(scene.FindAll<Marker>().size(), 2u);
}

TEST_F(SceneLoadTest, TimeAdvancesOnTheFakeClockAndLongStallsAreCapped) {
    Frames(60);
    // Sixty frames make one second, so the fixture moves the clock by 1/60 s per frame.
    EXPECT_NEAR(Rt().GetTime().TimeSinceStart(), 1.0, 1e-6);
    EXPECT_EQ(Rt().GetTime().FrameCount(), 60);
    Clock().Advance(5'000'000'000);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt().GetTime().UnscaledDeltaTime(), static_cast<float>(Time::MaxDeltaSeconds));
    Rt().GetTime().SetTimeScale(0.5f);
    Frames(1);
    // The time cut off by the cap is not carried over: this frame is again 1/60 s, halved by the
    // scale to about 0.0083.
    EXPECT_NEAR(Rt().GetTime().DeltaTime(), 0.5f / 60.0f, 1e-6);
}

TEST(TransformTest, WorldPositionComposesThroughParents) {
    Scene scene("T", -1);
    auto& parent = scene.CreateObject("P");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("C");
    child.GetTransform().SetLocalPosition({1, 1, 0});
    // The child's offset is scaled by the parent and then moved: 10 + 2 * 1 = 12 and 0 + 2 * 1 =
    // 2.
    EXPECT_EQ(child.GetTransform().Position(), (Float3{12, 2, 0}));
    child.GetTransform().SetPosition({0, 0, 0});
    // Setting a world position solves for the local one: (0 - 10) / 2 = -5 on x.
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Float3{-5, 0, 0}));
    // Detaching keeps the world position, so the local value is rewritten from -5 to 0; the child
    // then counts as a second root.
    child.SetParent(nullptr);
    EXPECT_EQ(child.GetTransform().Position(), (Float3{0, 0, 0}));
    EXPECT_EQ(scene.RootCount(), 2u);
}

TEST(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
    Resources resources("/tmp/qb-content");
    EXPECT_FALSE(resources.Resolve("../etc/passwd"));
    EXPECT_FALSE(resources.Resolve("/etc/passwd"));
    // Starts inside the folder but climbs two levels after descending one, so it ends outside.
    EXPECT_FALSE(resources.Resolve("a/../../b"));
    EXPECT_FALSE(resources.Resolve(""));
    EXPECT_EQ(resources.Resolve("A/B.json")->string(), "/tmp/qb-content/A/B.json");
}

}  // namespace
}  // namespace Quillbarrow::Tests
