#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Math/Float2.h"
#include "Engine/Math/Float3.h"
#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

// A UI rectangle laid out inside its parent's rectangle. Anchors (0..1 of the parent) give the
// reference point and stretch; the anchored position is the pivot's offset from that reference;
// the size is the stretch plus the size delta. The object's transform carries the result, so
// its world position is the pivot's screen point (pixels, origin bottom-left, y up) and moving
// the transform directly moves the rectangle.
class RectTransform : public Component {
public:
    [[nodiscard]] Float2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Float2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Float2 min, Float2 max);
    void SetAnchorMin(Float2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Float2 max) { SetAnchors(_anchorMin, max); }
    [[nodiscard]] Float2 Pivot() const { return _pivot; }
    void SetPivot(Float2 pivot);

    [[nodiscard]] Float2 AnchoredPosition() const;
    void SetAnchoredPosition(Float2 position);
    [[nodiscard]] Float2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Float2 sizeDelta);
    // The rectangle's size in its own space (before scale).
    [[nodiscard]] Float2 Size() const;

    // Corners in screen space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Float3, 4> WorldCorners() const;
    [[nodiscard]] bool ContainsScreenPoint(Float2 screenPoint) const;
    // The rectangle as a backend draws it: centre and size in target pixels (y down), rotation
    // clockwise.
    struct TargetQuad {
        Float2 center;
        Float2 size;
        float rotation = 0.0f;
    };
    [[nodiscard]] TargetQuad ToTarget(float screenHeight) const;
    // An axis-aligned box around the rectangle in target pixels.
    [[nodiscard]] PixelRect TargetBounds(float screenHeight) const;

    // Writes the layout into the transform. Run parents first.
    void ApplyLayout();

protected:
    void Awake() override { ApplyLayout(); }

private:
    [[nodiscard]] const RectTransform* ParentRect() const;
    [[nodiscard]] Float2 AnchorReference() const;
    void WriteLayout();

    Float2 _anchorMin{0.5f, 0.5f};
    Float2 _anchorMax{0.5f, 0.5f};
    Float2 _pivot{0.5f, 0.5f};
    Float2 _anchoredPosition{};
    Float2 _sizeDelta{100.0f, 100.0f};
    Float2 _written{};  // the local position the layout last wrote
};

}  // namespace Quillbarrow::Engine
