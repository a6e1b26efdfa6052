#pragma once

#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::Engine {

// A non-owning reference to a scene object or component that knows when its target is gone.
// T must offer Lifetime(). Reading a dead reference gives null, never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target) {  // NOLINT(google-explicit-constructor): reads like a pointer
        if (target) {
            _token = target->Lifetime();
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool IsAlive() const { return _target && _token.IsAlive(); }
    [[nodiscard]] T* Get() const { return IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Identity comparison that is valid even after the target died.
    [[nodiscard]] bool Is(const T* other) const { return _target == other; }
    [[nodiscard]] T* Address() const { return _target; }

private:
    T* _target = nullptr;
    LifetimeToken _token;
};

}  // namespace Quillbarrow::Engine
