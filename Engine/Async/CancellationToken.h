#pragma once

#include <memory>

#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::Engine {

namespace internal {
struct CancellationState {
    bool cancelled = false;
};
}  // namespace internal

// Asks a flow or tween to stop. A default token is never cancelled. A token may also be tied to an
// owner's lifetime, and then counts as cancelled once the owner is gone.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] static CancellationToken FromLifetime(LifetimeToken lifetime) {
        CancellationToken token;
        token._lifetime = std::move(lifetime);
        return token;
    }
    // A token cancelled when either this one or the lifetime ends.
    [[nodiscard]] CancellationToken BoundTo(LifetimeToken lifetime) const {
        CancellationToken token = *this;
        token._lifetime = std::move(lifetime);
        return token;
    }

    [[nodiscard]] bool IsCancellationRequested() const {
        return (_state && _state->cancelled) || !_lifetime.IsAlive();
    }
    [[nodiscard]] bool CanBeCancelled() const { return _state || _lifetime.HasOwner(); }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const internal::CancellationState> state)
        : _state(std::move(state)) {}

    std::shared_ptr<const internal::CancellationState> _state;
    LifetimeToken _lifetime;
};

// Owns a cancellation. Cancel() reaches every token handed out; a cancelled source stays cancelled,
// so a flow that needs a fresh one replaces the source.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<internal::CancellationState>()) {}

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { _state->cancelled = true; }
    [[nodiscard]] bool IsCancellationRequested() const { return _state->cancelled; }
    // Cancels the current source and starts a fresh one.
    void Renew() {
        Cancel();
        _state = std::make_shared<internal::CancellationState>();
    }

private:
    std::shared_ptr<internal::CancellationState> _state;
};

}  // namespace Quillbarrow::Engine
