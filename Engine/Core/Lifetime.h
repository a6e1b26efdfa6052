#pragma once

#include <memory>

namespace Quillbarrow::Engine {

namespace internal {
struct LifetimeState {
    bool alive = true;
};
}  // namespace internal

// A cheap, copyable view of some owner's lifetime. A default token belongs to no owner and never
// ends: flows started without an owner hold nothing that can die.
class LifetimeToken {
public:
    LifetimeToken() = default;

    [[nodiscard]] bool IsAlive() const { return !_state || _state->alive; }
    [[nodiscard]] bool HasOwner() const { return _state != nullptr; }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::shared_ptr<const internal::LifetimeState> state)
        : _state(std::move(state)) {}

    std::shared_ptr<const internal::LifetimeState> _state;
};

// Held by value by the owner. Ends when the owner says so or when it is destroyed; every token
// handed out reports the end, even after the owner's memory is gone.
class Lifetime {
public:
    Lifetime() : _state(std::make_shared<internal::LifetimeState>()) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    [[nodiscard]] LifetimeToken Token() const { return LifetimeToken(_state); }
    [[nodiscard]] bool IsAlive() const { return _state->alive; }
    void End() { _state->alive = false; }

private:
    std::shared_ptr<internal::LifetimeState> _state;
};

}  // namespace Quillbarrow::Engine
