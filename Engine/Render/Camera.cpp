#include "Engine/Render/Camera.h"

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

namespace {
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
}  // namespace

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    SceneManager& scenes = Runtime::Current().Scenes();
    if (Camera* camera = FirstEnabled(scenes.ActiveScene())) {
        return camera;
    }
    return FirstEnabled(&scenes.PersistentScene());
}

int Camera::PixelWidth() const {
    return Runtime::HasCurrent() ? Runtime::Current().GetScreen().Width() : Screen::DefaultWidth;
}

int Camera::PixelHeight() const {
    return Runtime::HasCurrent() ? Runtime::Current().GetScreen().Height() : Screen::DefaultHeight;
}

float Camera::Aspect() const {
    const int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

CameraView Camera::View() const {
    return {GetTransform().Position().Xy(), _orthographicSize, {PixelWidth(), PixelHeight()}};
}

Float3 Camera::WorldToScreenPoint(Float3 world) const {
    const CameraView view = View();
    const Float2 target = view.WorldToTarget(world.Xy());
    const Float3 eye = GetTransform().Position();
    return {target.x, static_cast<float>(view.target.y) - target.y, world.z - eye.z};
}

Float3 Camera::ScreenToWorldPoint(Float3 screen) const {
    const CameraView view = View();
    const float ppu = view.PixelsPerUnit();
    const Float3 eye = GetTransform().Position();
    if (ppu <= 0.0f) {
        return {eye.x, eye.y, eye.z + screen.z};
    }
    return {eye.x + (screen.x - static_cast<float>(view.target.x) * 0.5f) / ppu,
            eye.y + (screen.y - static_cast<float>(view.target.y) * 0.5f) / ppu, eye.z + screen.z};
}

}  // namespace Quillbarrow::Engine
