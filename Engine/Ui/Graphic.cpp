/*
 * Finds the rectangle on a graphic's own object, or adds one if there is none.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Engine {

RectTransform& Graphic::Rect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    return rect ? *rect : Owner().AddComponent<RectTransform>();
}

}  // namespace Quillbarrow::Engine
