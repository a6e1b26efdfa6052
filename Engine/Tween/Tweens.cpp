/*
 * Builds ready-made tweens for transforms and hands new tweens and sequences to the current
 * TweenManager. The transform helpers pass a getter and a setter to To, which registers the tween,
 * and OnTransform then sets its target and lifetime. The manager owns the tween, so it plays on
 * even if the caller drops the returned handle.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

namespace {

Tween OnTransform(Transform& transform, Tween tween) {
    // The getters and setters hold a plain pointer to the transform; the bound lifetime kills the
    // tween before they would be called on an object that is gone. The target is the transform's
    // own address, so Kill must be given that pointer and not its object's.
    tween.SetTarget(&transform).BindTo(transform.Owner().Lifetime());
    return tween;
}

// One axis of the world position; the others are read afresh at every step, so tweens of
// different axes can share a transform.
template <float Float3::*Axis>
Tween MoveAxis(Transform& transform, float endValue, float duration) {
    Transform* target = &transform;
    auto getter = [target] { return target->Position().*Axis; };
    auto setter = [target](float value) {
        Float3 position = target->Position();
        position.*Axis = value;
        target->SetPosition(position);
    };
    return OnTransform(transform, Tweens::To<float>(getter, setter, endValue, duration));
}

}  // namespace

Tween Tweens::Move(Transform& transform, Float3 endValue, float duration) {
    Transform* target = &transform;
    return OnTransform(
        transform, To<Float3>([target] { return target->Position(); },
                              [target](Float3 p) { target->SetPosition(p); }, endValue, duration));
}

Tween Tweens::MoveX(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Float3::x>(transform, endValue, duration);
}

Tween Tweens::MoveY(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Float3::y>(transform, endValue, duration);
}

Tween Tweens::MoveZ(Transform& transform, float endValue, float duration) {
    return MoveAxis<&Float3::z>(transform, endValue, duration);
}

Tween Tweens::Scale(Transform& transform, Float3 endValue, float duration) {
    Transform* target = &transform;
    return OnTransform(transform, To<Float3>([target] { return target->LocalScale(); },
                                             [target](Float3 s) { target->SetLocalScale(s); },
                                             endValue, duration));
}

Tween Tweens::Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Float3{endValue, endValue, endValue}, duration);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<internal::SequenceCore>();
    // Registered while still empty, so it has to be filled before its first step: with no length
    // and no delay, that step finishes it.
    TweenManager::Current().Add(core);
    return Sequence(core);
}

int Tweens::Kill(const void* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}

}  // namespace Quillbarrow::Engine
