#pragma once

#include <functional>

#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

// A runtime with a tween manager, stepped at 60 fps, and a float the tweens can drive.
class TweenFixture : public RuntimeFixture {
protected:
    TweenFixture() : manager(Rt().EmplaceModule<Engine::TweenManager>()) {}

    Engine::Tween TweenValue(float endValue, float duration) {
        return Engine::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; },
                                         endValue, duration);
    }

    Engine::TweenManager& manager;
    float value = 0.0f;
};

}  // namespace Quillbarrow::Tests
