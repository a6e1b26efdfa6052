#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Float3.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenLerp.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/ValueTween.h"

namespace Quillbarrow::Engine {

// Makes tweens on the running runtime's TweenManager. Every tween starts with the default ease
// (OutQuad), no delay and one loop. The transform helpers target the transform and die with its
// object; a getter/setter tween touches whatever its functions touch, so bind it (BindTo) to the
// lifetime of what they capture.
class Tweens {
public:
    template <Tweenable T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue,
                    float duration) {
        auto core = std::make_shared<internal::ValueTween<T>>(std::move(getter), std::move(setter),
                                                              endValue, duration);
        TweenManager::Current().Add(core);
        return Tween(core);
    }

    // World position, whole or one axis.
    static Tween Move(Transform& transform, Float3 endValue, float duration);
    static Tween MoveX(Transform& transform, float endValue, float duration);
    static Tween MoveY(Transform& transform, float endValue, float duration);
    static Tween MoveZ(Transform& transform, float endValue, float duration);
    // Local scale, per axis or uniform.
    static Tween Scale(Transform& transform, Float3 endValue, float duration);
    static Tween Scale(Transform& transform, float endValue, float duration);

    // An empty sequence, playing from the next frame step.
    static Sequence NewSequence();
    static int Kill(const void* target, bool complete = false);
};

}  // namespace Quillbarrow::Engine
