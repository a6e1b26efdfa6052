/*
 * Finds the main camera and converts between world and screen points. The camera found is cached
 * in g_main under a stamp built from the camera change counter and the active scene; enabling or
 * disabling a camera bumps the counter, so the next Main call searches again. The point
 * conversions go through a CameraView made afresh from the transform and the current screen size.
 */
#include "Engine/Render/Camera.h"

#include <cstdint>

#include "Engine/Core/HierarchyStamp.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

namespace {
// The main camera changes only when a camera is enabled or disabled, an object moves in the
// hierarchy or another scene becomes active; until then the last answer stands. A camera is
// disabled before it is destroyed, and the reference checks its lifetime too.
struct MainCamera {
    HierarchyStamp stamp;
    const Runtime* runtime = nullptr;
    Ref<Camera> camera;
};

std::uint64_t g_cameraChanges = 1;
MainCamera g_main;

Camera* FirstEnabled(Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    for (Camera* camera : scene->FindAll<Camera>(false)) {
        if (camera->IsActiveAndEnabled() && !camera->IsDestroyPending()) {
            return camera;
        }
    }
    return nullptr;
}

// A cached null stands as an answer too, so scenes without a camera are not searched again until
// the stamp changes. A cached camera must still be usable even when the stamp matches.
bool IsCurrent(const MainCamera& main, const Runtime& runtime, const Scene* active) {
    if (main.stamp != HierarchyStamp::Now(g_cameraChanges, active) || main.runtime != &runtime) {
        return false;
    }
    const Camera* camera = main.camera.Get();
    return main.camera.Is(nullptr) ||
           (camera && camera->IsActiveAndEnabled() && !camera->IsDestroyPending());
}
}  // namespace

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    Runtime& runtime = Runtime::Current();
    SceneManager& scenes = runtime.Scenes();
    Scene* active = scenes.ActiveScene();
    if (!IsCurrent(g_main, runtime, active)) {
        Camera* camera = FirstEnabled(active);
        // The active scene wins; the persistent scene is searched only when the active one has no
        // usable camera.
        g_main = {HierarchyStamp::Now(g_cameraChanges, active), &runtime,
                  camera ? camera : FirstEnabled(&scenes.PersistentScene())};
    }
    return g_main.camera.Get();
}

void Camera::OnEnable() {
    ++g_cameraChanges;
}

void Camera::OnDisable() {
    ++g_cameraChanges;
}

int Camera::PixelWidth() const {
    return Runtime::HasCurrent() ? Runtime::Current().GetScreen().Width() : Screen::DefaultWidth;
}

int Camera::PixelHeight() const {
    return Runtime::HasCurrent() ? Runtime::Current().GetScreen().Height() : Screen::DefaultHeight;
}

float Camera::Aspect() const {
    const int height = PixelHeight();
    // A height of 0 gives a square aspect instead of a division by zero.
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

CameraView Camera::View() const {
    return {GetTransform().Position().Xy(), _orthographicSize, {PixelWidth(), PixelHeight()}};
}

Float3 Camera::WorldToScreenPoint(Float3 world) const {
    const CameraView view = View();
    const Float2 target = view.WorldToTarget(world.Xy());
    const Float3 eye = GetTransform().Position();
    // The view measures y down from the top, so it is flipped here: on a target 960 pixels high,
    // 100 from the top becomes 860 from the bottom.
    return {target.x, static_cast<float>(view.target.y) - target.y, world.z - eye.z};
}

Float3 Camera::ScreenToWorldPoint(Float3 screen) const {
    const CameraView view = View();
    const float ppu = view.PixelsPerUnit();
    const Float3 eye = GetTransform().Position();
    // Without a positive scale there is nothing to divide by, so every pixel maps to the camera's
    // own x and y.
    if (ppu <= 0.0f) {
        return {eye.x, eye.y, eye.z + screen.z};
    }
    // With a height of 960 and a half height of 5 there are 96 pixels per unit, so screen y 576
    // lies (576 - 480) / 96 = 1 unit above the camera.
    return {eye.x + (screen.x - static_cast<float>(view.target.x) * 0.5f) / ppu,
            eye.y + (screen.y - static_cast<float>(view.target.y) * 0.5f) / ppu, eye.z + screen.z};
}

}  // namespace Quillbarrow::Engine
