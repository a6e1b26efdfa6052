/*
 * Builds tweens that move one UI value to an end value. Each builder gives Tweens::To a getter and
 * a setter for its component along with the end value and duration, and Bound then ties the result
 * to that component.
 */
#include "Engine/Ui/UiTweens.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Engine {

namespace {
// The accessors hold a raw pointer to the component, so a tween made here needs this binding to
// the component's Lifetime before it is handed out.
template <class C>
Tween Bound(C& component, Tween tween) {
    tween.BindTo(component.Lifetime()).SetTarget(&component);
    return tween;
}
}  // namespace

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* target = &group;
    return Bound(group,
                 Tweens::To<float>([target] { return target->Alpha(); },
                                   [target](float a) { target->SetAlpha(a); }, endAlpha, duration));
}

Tween UiTweens::Fill(Image& image, float endAmount, float duration) {
    Image* target = &image;
    return Bound(image, Tweens::To<float>([target] { return target->FillAmount(); },
                                          [target](float f) { target->SetFillAmount(f); },
                                          endAmount, duration));
}

Tween UiTweens::AnchorPos(RectTransform& rect, Float2 endPosition, float duration) {
    RectTransform* target = &rect;
    return Bound(rect, Tweens::To<Float2>([target] { return target->AnchoredPosition(); },
                                          [target](Float2 p) { target->SetAnchoredPosition(p); },
                                          endPosition, duration));
}

}  // namespace Quillbarrow::Engine
