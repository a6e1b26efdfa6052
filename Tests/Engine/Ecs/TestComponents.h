/*
 * Provides plain data, tags, buffers and cleanup components for the entity tests, where a static
 * Kind member picks the storage kind and types without one leave it to the default.
 */
#pragma once

#include <memory>

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Engine::Ecs::Testing {

struct Position {
    float x = 0.0f;
    float y = 0.0f;
};
struct Speed {
    float value = 0.0f;
};
struct MarkerTag {};
struct PlayTag {
    static constexpr ComponentKind Kind = ComponentKind::Enableable;
};
struct PauseTag {
    static constexpr ComponentKind Kind = ComponentKind::Enableable;
};
struct Hit {
    static constexpr ComponentKind Kind = ComponentKind::Buffer;
    float damage = 0.0f;
};
struct KeepAlive {
    static constexpr ComponentKind Kind = ComponentKind::Cleanup;
    int token = 0;
};
struct KeepAliveTag {
    static constexpr ComponentKind Kind = ComponentKind::Cleanup;
};
// The shared pointer needs its destructor run to release the int, unlike the plain data above.
struct ViewHandle {
    static constexpr ComponentKind Kind = ComponentKind::ManagedCleanup;
    std::shared_ptr<int> view;
};

}  // namespace Quillbarrow::Engine::Ecs::Testing
