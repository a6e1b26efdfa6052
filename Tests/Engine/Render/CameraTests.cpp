/*
 * Checks an orthographic camera's conversion between world and screen points, and which camera
 * counts as the main one. The conversion must follow the camera's position and the current screen
 * size. The main camera is asked for again after each change to the scene, because an answer kept
 * from an earlier call must not outlive its cause.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class CameraTest : public RuntimeFixture {
protected:
    // The orthographic size is half the visible height in world units, so the default of 5 shows
    // 10 units from bottom to top.
    Camera& MakeCamera(Float3 position, float orthographicSize = 5.0f) {
        Camera* made = nullptr;
        LoadScene("Camera", [&](Scene& scene) {
            GameObject& object = scene.CreateObject("Main Camera");
            object.GetTransform().SetPosition(position);
            made = &object.AddComponent<Camera>();
            made->SetOrthographicSize(orthographicSize);
        });
        // Relies on LoadScene having run the builder by the time it returns; otherwise made would
        // still be null.
        return *made;
    }
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenBothWays) {
    Camera& camera = MakeCamera({1.0f, -2.0f, -10.0f});
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_EQ(camera.PixelHeight(), 960);
    struct Case {
        Float3 world;
        Float3 screen;
    };
    // 960 pixels show 10 world units: 96 pixels a unit; the camera's centre is the screen's.
    const Case cases[] = {
        {{1.0f, -2.0f, 0.0f}, {270.0f, 480.0f, 10.0f}},
        {{2.0f, -2.0f, 0.0f}, {366.0f, 480.0f, 10.0f}},
        {{1.0f, 3.0f, 0.0f}, {270.0f, 960.0f, 10.0f}},
        {{-1.8125f, -7.0f, 5.0f}, {0.0f, 0.0f, 15.0f}},
    };
    // In the last case the point lies 2.8125 units left of the camera and 5 below it: 270 - 270 =
    // 0 and 480 - 480 = 0, the lower left corner. Screen z is the distance in front of the camera,
    // 5 - (-10) = 15, and the way back needs it to recover the world z.
    for (const Case& c : cases) {
        const Float3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
        const Float3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
}

TEST_F(CameraTest, FollowsItsTransformAndTheScreenSize) {
    Camera& camera = MakeCamera({0.0f, 0.0f, -10.0f}, 2.0f);
    camera.GetTransform().SetPosition({0.5f, 0.0f, -10.0f});
    EXPECT_NEAR(camera.WorldToScreenPoint({0.5f, 0.0f, 0.0f}).x, 270.0f, 1e-3f);
    // Size 2 shows 4 units over 1920 pixels, 480 pixels a unit. The right edge is then 540 / 480 =
    // 1.125 units from the centre and the top edge 2.
    Rt().GetScreen().SetSize(1080, 1920);
    // A screen point at depth 0 lands on the camera's own plane.
    const Float3 world = camera.ScreenToWorldPoint({1080.0f, 1920.0f, 0.0f});
    EXPECT_NEAR(world.x, 0.5f + 1.125f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, -10.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    Camera* first = nullptr;
    Camera* second = nullptr;
    LoadScene("Two", [&](Scene& scene) {
        first = &scene.CreateObject("A").AddComponent<Camera>();
        second = &scene.CreateObject("B").AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// Main is remembered between calls; every change that can move it shows in the next answer.
TEST_F(CameraTest, MainFollowsEachChangeThatCanMoveIt) {
    Camera* first = nullptr;
    Camera* second = nullptr;
    Scene& scene = LoadScene("Two", [&](Scene& built) {
        first = &built.CreateObject("A").AddComponent<Camera>();
        second = &built.CreateObject("B").AddComponent<Camera>();
    });
    // Asking before each change matters: it fills the remembered answer that the change then has
    // to displace.
    ASSERT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    ASSERT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    first->Owner().SetParent(&second->Owner());  // now after B in hierarchy order
    EXPECT_EQ(Camera::Main(), second);
    // Only the component is destroyed, not its object, so A, by now a child of B, keeps its camera
    // and becomes the main one.
    second->Destroy();  // pending: passed over at once
    EXPECT_EQ(Camera::Main(), first);
    Frames(1);
    EXPECT_EQ(Camera::Main(), first);
    first->Owner().Destroy();
    Frames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The last answer was null, and that too must give way once a camera appears.
    Camera& late = scene.CreateObject("C").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &late);
    LoadScene("Empty", [](Scene&) {});
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Quillbarrow::Tests
