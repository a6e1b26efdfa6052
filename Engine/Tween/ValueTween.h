#pragma once

#include <functional>
#include <utility>

#include "Engine/Tween/Easing.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenLerp.h"

namespace Quillbarrow::Engine::internal {

// Drives one value through a getter and a setter, from the value read when the tween starts to
// a fixed end value.
template <Tweenable T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(std::move(endValue)),
          _duration(duration > 0.0f ? duration : 0.0f) {}

    [[nodiscard]] float LoopDuration() const override { return _duration; }

protected:
    void OnStart() override { _start = _getter(); }
    void Render(float, float to, bool) override {
        const float progress = _duration > 0.0f ? to / _duration : 1.0f;
        _setter(TweenLerp(_start, _end, Easing::Evaluate(GetEase(), progress)));
    }
    void OnRewind() override { _setter(_start); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
    float _duration;
};

}  // namespace Quillbarrow::Engine::internal
