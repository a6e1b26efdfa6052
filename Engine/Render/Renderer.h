#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/CameraView.h"
#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

// A component drawn in the world pass. Renderers are drawn by sorting layer, then order in
// layer, then hierarchy order; later ones cover earlier ones.
class Renderer : public Component {
public:
    static constexpr FrameCallbacks::Mask FramePasses = FrameCallbacks::WorldDraw;

    [[nodiscard]] int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual void AppendDraws(const CameraView& view, DrawList& list) const = 0;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace Quillbarrow::Engine
