#pragma once

#include "Engine/Math/Float2.h"
#include "Engine/Tween/Tween.h"

namespace Quillbarrow::Engine {

class CanvasGroup;
class Image;
class RectTransform;

// Tweens of UI values on the running tween manager, with the tween library's default easing.
// Each targets its component (for killing by target) and dies with it.
class UiTweens {
public:
    // The group's alpha.
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    // The image's fill amount.
    static Tween Fill(Image& image, float endAmount, float duration);
    // The rectangle's anchored position.
    static Tween AnchorPos(RectTransform& rect, Float2 endPosition, float duration);
};

}  // namespace Quillbarrow::Engine
