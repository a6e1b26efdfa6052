#include "Engine/Tween/TweenManager.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

namespace {
bool IsPlayingOnItsOwn(const internal::TweenCore& tween) {
    return !tween.IsFinished() && !tween.IsNested();
}
}  // namespace

TweenManager& TweenManager::Current() {
    return Runtime::Current().GetModule<TweenManager>();
}

void TweenManager::Tick(FrameStage) {
    Update(Runtime::Current().GetTime().DeltaTime());
}

// Steps by index over the tweens present at the start: callbacks may add tweens (which grows
// the list, but moves no tween) or kill any tween (which only marks it). Nothing is dropped
// before the walk ends, so the reference stays valid.
void TweenManager::Update(float deltaSeconds) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        internal::TweenCore& tween = *_tweens[i];
        if (IsPlayingOnItsOwn(tween)) {
            tween.Advance(deltaSeconds);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !IsPlayingOnItsOwn(*tween); });
}

void TweenManager::Add(std::shared_ptr<internal::TweenCore> tween) {
    if (tween) {
        _tweens.push_back(std::move(tween));
    }
}

int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    if (!target) {
        return killed;
    }
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<internal::TweenCore> tween = _tweens[i];
        if (!IsPlayingOnItsOwn(*tween) || tween->Target() != target) {
            continue;
        }
        if (complete) {
            tween->Complete();
        }
        tween->Kill();
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(),
                      [](const auto& tween) { return IsPlayingOnItsOwn(*tween); }));
}

}  // namespace Quillbarrow::Engine
