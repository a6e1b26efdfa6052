#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Quillbarrow::Engine::Ecs {

// A handle to an entity: the slot index and the slot's version at the entity's creation. A slot
// reused after a destruction gets a higher version, so an old handle never reaches the new
// entity. Version 0 is never used by a live entity; a negative index is a command buffer's
// placeholder for an entity it has not yet made.
struct Entity {
    int Index = 0;
    int Version = 0;

    [[nodiscard]] static constexpr Entity Null() { return {}; }
    [[nodiscard]] constexpr bool IsNull() const { return Index == 0 && Version == 0; }
    [[nodiscard]] constexpr bool IsDeferred() const { return Index < 0; }
    constexpr bool operator==(const Entity&) const = default;

    [[nodiscard]] std::string ToString() const {
        std::string text = "(";
        text.append(std::to_string(Index)).append(":").append(std::to_string(Version));
        return text.append(")");
    }
};

}  // namespace Quillbarrow::Engine::Ecs

template <>
struct std::hash<Quillbarrow::Engine::Ecs::Entity> {
    std::size_t operator()(Quillbarrow::Engine::Ecs::Entity e) const noexcept {
        return std::hash<long long>()((static_cast<long long>(e.Index) << 32) ^ e.Version);
    }
};
