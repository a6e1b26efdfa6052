#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

class RectTransform;

// A visible UI element inside its rectangle. A raycast target catches pointer hits.
class Graphic : public Component {
public:
    [[nodiscard]] Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The object's rectangle, added when missing.
    [[nodiscard]] RectTransform& Rect() const;

    // Appends this graphic's draws; alpha is the canvas groups' product above it.
    virtual void AppendDraws(DrawList& list, float alpha, float screenHeight) const = 0;

protected:
    void Awake() override { (void)Rect(); }

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
};

}  // namespace Quillbarrow::Engine
