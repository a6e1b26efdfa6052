/*
 * Fits a canvas to the screen when it awakes and counts enable changes across all canvases.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Engine {

namespace {
// Goes up on disable as well, so a reader detects a change by comparing it with the value it last
// saw.
std::uint64_t g_enableChanges = 0;
}  // namespace

std::uint64_t Canvas::EnableChanges() {
    return g_enableChanges;
}

void Canvas::OnEnable() {
    ++g_enableChanges;
}

void Canvas::OnDisable() {
    ++g_enableChanges;
}

void Canvas::Awake() {
    const Screen& screen = Runtime::Current().GetScreen();
    FitScreen(screen.Width(), screen.Height());
}

RectTransform& Canvas::Rect() {
    RectTransform* rect = GetComponent<RectTransform>();
    return rect ? *rect : Owner().AddComponent<RectTransform>();
}

void Canvas::FitScreen(int width, int height) {
    RectTransform& rect = Rect();
    const Float2 size{static_cast<float>(width), static_cast<float>(height)};
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Anchors and pivot are centred, so half the size brings a corner to the origin: a 1920 by
    // 1080 screen gives (960, 540).
    rect.SetAnchoredPosition(size * 0.5f);
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    GetTransform().SetLocalRotation(0.0f);
}

}  // namespace Quillbarrow::Engine
