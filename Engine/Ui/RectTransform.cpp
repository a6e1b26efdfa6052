/*
 * Computes a rectangle's size and position from its parent's rectangle and stores the position in
 * the object's transform. _written remembers the last stored position, so a differing transform
 * means something else moved it, and the anchored position is then derived from the transform.
 * Sizes are worked out up the parent chain on each request, while positions are refreshed only by
 * the setters and ApplyLayout. Hit tests and draw geometry read the transform, so layout must be
 * current before they run.
 */
#include "Engine/Ui/RectTransform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

void RectTransform::SetAnchors(Float2 min, Float2 max) {
    // Read before the anchors change: after a direct move the offset has to be measured from the
    // old reference. The offset is then kept, so the rectangle shifts with its new reference.
    const Float2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    _anchoredPosition = position;
    WriteLayout();
}

void RectTransform::SetPivot(Float2 pivot) {
    const Float2 position = AnchoredPosition();
    _pivot = pivot;
    _anchoredPosition = position;
    WriteLayout();
}

// Only the direct parent counts; without a rectangle there, the parent size and the reference are
// zero.
const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Float2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Float2 parentSize = parent ? parent->Size() : Float2{};
    // With a parent 800 wide, anchors 0.25 to 0.75 and a delta of 20, the width is 400 + 20 = 420.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Float2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Float2 size = parent->Size();
    // Positions are relative to the parent's pivot. For a parent 800 wide with pivot 0.5 the left
    // edge is -400, so anchors 0.25 and 0.75 lie at -200 and 200, and an own pivot of 0 gives the
    // reference -200.
    const Float2 parentMin = -(parent->_pivot * size);
    const Float2 anchorMin = parentMin + size * _anchorMin;
    const Float2 anchorMax = parentMin + size * _anchorMax;
    return anchorMin + (anchorMax - anchorMin) * _pivot;
}

Float2 RectTransform::AnchoredPosition() const {
    const Float2 local = GetTransform().LocalPosition().Xy();
    // Someone moved the transform itself: the rectangle follows it.
    return local == _written ? _anchoredPosition : local - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Float2 position) {
    _anchoredPosition = position;
    WriteLayout();
}

void RectTransform::SetSizeDelta(Float2 sizeDelta) {
    const Float2 position = AnchoredPosition();
    _sizeDelta = sizeDelta;
    _anchoredPosition = position;
    WriteLayout();
}

void RectTransform::ApplyLayout() {
    const Float3 local = GetTransform().LocalPosition();
    // Takes over a direct move first; otherwise the write below would put the object back.
    if (local.Xy() != _written) {
        _anchoredPosition = local.Xy() - AnchorReference();
    }
    WriteLayout();
}

void RectTransform::WriteLayout() {
    Transform& transform = GetTransform();
    const Float2 target = AnchorReference() + _anchoredPosition;
    // Layout sets only x and y; z stays as it was.
    transform.SetLocalPosition({target.x, target.y, transform.LocalPosition().z});
    _written = target;
}

std::array<Float3, 4> RectTransform::WorldCorners() const {
    const Float2 size = Size();
    const Float2 min = -(_pivot * size);
    const Float2 max = min + size;
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({min.x, min.y, 0.0f}),
            transform.TransformPoint({min.x, max.y, 0.0f}),
            transform.TransformPoint({max.x, max.y, 0.0f}),
            transform.TransformPoint({max.x, min.y, 0.0f})};
}

bool RectTransform::ContainsScreenPoint(Float2 screenPoint) const {
    // Testing in local space covers rotated and scaled rectangles with one box check; points on
    // the edges count as inside.
    const Float3 local = GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Float2 size = Size();
    const Float2 min = -(_pivot * size);
    return local.x >= min.x && local.y >= min.y && local.x <= min.x + size.x &&
           local.y <= min.y + size.y;
}

RectTransform::TargetQuad RectTransform::ToTarget(float screenHeight) const {
    const Transform& transform = GetTransform();
    const Float2 size = Size();
    // The offset from pivot to centre: pivot (0, 0) and size 100 by 40 give (50, 20).
    const Float2 centerLocal = (Float2{0.5f, 0.5f} - _pivot) * size;
    const Float3 center = transform.TransformPoint({centerLocal.x, centerLocal.y, 0.0f});
    const Float3 scale = transform.LossyScale();
    // Flipping y also reverses the turning direction, hence the negated rotation.
    return {{center.x, screenHeight - center.y},
            {size.x * scale.x, size.y * scale.y},
            -transform.Rotation()};
}

PixelRect RectTransform::TargetBounds(float screenHeight) const {
    const auto corners = WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Float3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // The highest corner becomes the top edge: at screen height 600, a maxY of 500 gives y = 100.
    return {minX, screenHeight - maxY, maxX - minX, maxY - minY};
}

}  // namespace Quillbarrow::Engine
