#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"

namespace Quillbarrow::Engine {

class RectTransform;

// A screen-space overlay: the root of a UI tree, kept on a root object. Its rectangle covers the
// screen, so a world position under it is a screen point. Canvases draw above the world, ordered by
// sorting order and then hierarchy order; a canvas under another canvas is part of that canvas's
// tree.
class Canvas : public Component {
public:
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Sizes the canvas's rectangle to the screen and places it; run before each UI pass.
    void FitScreen(int width, int height);
    [[nodiscard]] RectTransform& Rect();

    // Counts canvases enabled and disabled, so that a list of the enabled ones knows when to
    // rebuild. A canvas is disabled before it is destroyed.
    [[nodiscard]] static std::uint64_t EnableChanges();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
};

}  // namespace Quillbarrow::Engine
