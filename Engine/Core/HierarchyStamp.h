#pragma once

#include <cstdint>

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

class Scene;

// What a list of components found by walking the open scenes depends on: the enable changes of
// the kind it lists, the moves of objects in the hierarchy and the active scene. While the stamp
// is unchanged, the list found under it stands.
struct HierarchyStamp {
    std::uint64_t enableChanges = 0;
    std::uint64_t moves = 0;
    const Scene* active = nullptr;

    [[nodiscard]] static HierarchyStamp Now(std::uint64_t enableChanges, const Scene* active) {
        return {enableChanges, GameObject::MoveCount(), active};
    }
    bool operator==(const HierarchyStamp&) const = default;
};

}  // namespace Quillbarrow::Engine
