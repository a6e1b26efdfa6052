#pragma once

namespace Quillbarrow::Engine {

// The world only ever stores the identity rotation; the type exists so transforms read naturally.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Quillbarrow::Engine
