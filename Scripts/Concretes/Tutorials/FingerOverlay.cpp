/*
 * Mirrors the world finger onto a UI image: Awake turns off the finger's own renderer, and
 * LateUpdate copies its place, size and sprite while it is active.
 */
#include "Scripts/Concretes/Tutorials/FingerOverlay.h"

#include "Engine/Render/Camera.h"

namespace Quillbarrow::Tutorials {

void FingerOverlay::Awake() {
    if (Engine::SpriteRenderer* renderer = _fingerRenderer.Get()) {
        renderer->SetEnabled(false);  // the overlay draws it
    }
    if (Engine::Image* image = _image.Get()) {
        // Otherwise the image would catch the clicks meant for the button under it.
        image->SetRaycastTarget(false);
        image->Owner().SetActive(false);
    }
}

void FingerOverlay::LateUpdate() {
    Engine::Image* image = _image.Get();
    const Engine::GameObject* finger = _finger.Get();
    const Engine::SpriteRenderer* renderer = _fingerRenderer.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!image) {
        return;
    }
    // The image hides with the finger, and also when the main camera is absent.
    const bool shown = finger && renderer && camera && finger->ActiveInHierarchy();
    image->Owner().SetActive(shown);
    if (!shown) {
        return;
    }
    auto* rect = image->GetComponent<Engine::RectTransform>();
    if (!rect) {
        return;
    }
    const Engine::Float3 screen = camera->WorldToScreenPoint(finger->GetTransform().Position());
    // An orthographic size is half the view's height in units: 1080 pixels at size 5 give 1080 /
    // 10 = 108 pixels per unit.
    const float pixelsPerUnit =
        static_cast<float>(camera->PixelHeight()) / (2.0f * camera->OrthographicSize());
    rect->SetAnchoredPosition({screen.x, screen.y});
    rect->SetSizeDelta({renderer->Size().x * pixelsPerUnit, renderer->Size().y * pixelsPerUnit});
    image->SetSprite(renderer->Sprite());
}

}  // namespace Quillbarrow::Tutorials
