/*
 * An integer cell coordinate with exact equality and a matching hash, so it can key unordered
 * containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quillbarrow::Engine {

struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2() = default;
    constexpr Int2(int xValue, int yValue) : x(xValue), y(yValue) {}

    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Int2&) const = default;
};

struct Int2Hash {
    // Mixes both halves so that neighbouring cells land in different buckets.
    std::size_t operator()(Int2 v) const noexcept {
        // Going through uint32 stops a negative y from sign-extending over the half that holds x.
        std::uint64_t h = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
                          static_cast<std::uint32_t>(v.y);
        // Multiplication carries only upward, so the shifts are needed to bring the high half, x,
        // into the low bits.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

}  // namespace Quillbarrow::Engine

// Lets std::unordered_map and std::unordered_set take Int2 keys without naming a hasher.
template <>
struct std::hash<Quillbarrow::Engine::Int2> : Quillbarrow::Engine::Int2Hash {};
