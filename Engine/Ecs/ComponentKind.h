#pragma once

#include <cstdint>

namespace Quillbarrow::Engine::Ecs {

// How the world treats a component type. A type states its kind with a static member
//     static constexpr Ecs::ComponentKind Kind = Ecs::ComponentKind::Enableable;
// and is plain data without one. A kind never changes the type's own layout.
enum class ComponentKind : std::uint8_t {
    Data,            // a value (or, without fields, a tag)
    Enableable,      // a value with a per-entity enabled bit, on when added
    Buffer,          // the type is the element of a per-entity dynamic array
    Cleanup,         // survives its entity's destruction, keeping a husk
    Managed,         // refers to a scene object; main thread only
    ManagedCleanup,  // both of the above
};

template <class T>
[[nodiscard]] constexpr ComponentKind KindOf() {
    if constexpr (requires { T::Kind; }) {
        return T::Kind;
    } else {
        return ComponentKind::Data;
    }
}

[[nodiscard]] constexpr bool IsCleanupKind(ComponentKind kind) {
    return kind == ComponentKind::Cleanup || kind == ComponentKind::ManagedCleanup;
}

template <class T>
inline constexpr bool IsBufferElement = KindOf<T>() == ComponentKind::Buffer;

template <class T>
inline constexpr bool IsEnableable = KindOf<T>() == ComponentKind::Enableable;

}  // namespace Quillbarrow::Engine::Ecs
