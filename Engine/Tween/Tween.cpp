/*
 * Forwards the calls on a handle to the tween it refers to, or does nothing when there is none.
 * They all go by way of Lock, whose shared pointer keeps the tween alive for the length of the
 * call. The setters return the handle, so calls can be chained whether or not the tween is still
 * there.
 */
#include "Engine/Tween/Tween.h"

namespace Quillbarrow::Engine {

// A finished tween may still be owned by the manager or a sequence, so a test for expiry alone is
// not enough.
std::shared_ptr<internal::TweenCore> Tween::Lock() const {
    auto core = _core.lock();
    return core && !core->IsFinished() ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Lock()) {
        core->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Lock()) {
        core->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Lock()) {
        core->SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock()) {
        core->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Lock()) {
        core->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::BindTo(LifetimeToken lifetime) {
    return BindTo(CancellationToken::FromLifetime(std::move(lifetime)));
}

Tween& Tween::BindTo(CancellationToken token) {
    if (auto core = Lock()) {
        core->BindTo(std::move(token));
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto core = Lock()) {
        core->SetTarget(target);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    auto core = Lock();
    if (!core) {
        return;
    }
    // The play head of a nested tween is moved by its sequence, so it is not sent to its end here.
    if (complete && !core->IsNested()) {
        core->Complete();
    }
    core->Kill();
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

float Tween::Duration() const {
    auto core = Lock();
    return core ? core->TotalDuration() : 0.0f;
}

const void* Tween::Target() const {
    auto core = Lock();
    return core ? core->Target() : nullptr;
}

}  // namespace Quillbarrow::Engine
