#pragma once

#include <functional>
#include <memory>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/LoopType.h"
#include "Engine/Tween/TweenCore.h"

namespace Quillbarrow::Engine {

class Sequence;

// A handle to a running tween (or sequence), held by whoever may want to change or stop it. It
// does not keep the tween alive: once the tween has completed or been killed the handle is
// inactive and every call on it does nothing. A default handle refers to no tween.
//
// A tween plays from the first frame step after it is made: it reads its start value then (or
// when its delay has passed) and reaches its end value after its duration.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<internal::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays (InfiniteLoops: forever); a yoyo loop plays back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    // Runs after every step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    // The tween dies, with no callback, when the lifetime ends or the token is cancelled.
    Tween& BindTo(LifetimeToken lifetime);
    Tween& BindTo(CancellationToken token);
    // The object it animates, for TweenManager::Kill(target).
    Tween& SetTarget(const void* target);

    // Stops the tween where it stands; with complete, first jumps to its end and runs what the
    // end runs (sequence callbacks on the way, then OnComplete). A tween inside a sequence is only
    // ever stopped, and the sequence goes on without it.
    void Kill(bool complete = false);

    [[nodiscard]] bool IsActive() const;
    // All loops; infinite when it loops forever.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] const void* Target() const;

private:
    friend class Sequence;
    [[nodiscard]] std::shared_ptr<internal::TweenCore> Lock() const;

    std::weak_ptr<internal::TweenCore> _core;
};

}  // namespace Quillbarrow::Engine
