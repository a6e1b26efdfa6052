#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ecs/Column.h"
#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Engine::Ecs {

using ComponentTypeId = std::uint16_t;

// What the world knows of one component type.
struct ComponentTypeInfo {
    std::string Name;  // unqualified, for logs and readable orders
    ComponentKind Kind = ComponentKind::Data;
    bool IsZeroSize = false;
    // Storage per entity: the value, or for a buffer the element array; none for a tag.
    std::unique_ptr<IColumn> (*MakeStorage)() = nullptr;
    // One value of the type itself (a buffer's element), for command payloads.
    std::unique_ptr<IColumn> (*MakePayload)() = nullptr;
    // Appends a payload element to a buffer's storage.
    void (*AppendElement)(IColumn& storage, std::size_t row, const IColumn& payload,
                          std::size_t payloadRow) = nullptr;

    [[nodiscard]] bool IsCleanup() const { return IsCleanupKind(Kind); }
    [[nodiscard]] bool IsEnableable() const { return Kind == ComponentKind::Enableable; }
    [[nodiscard]] bool IsBuffer() const { return Kind == ComponentKind::Buffer; }
};

}  // namespace Quillbarrow::Engine::Ecs
