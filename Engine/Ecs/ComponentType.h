/*
 * Numbers component types on first request and builds the record that tells the world how to store
 * each. Of() runs Register once per type through its local static; Register fills in the record,
 * and Add appends it to the shared list, whose index becomes the id. Ids therefore follow the
 * order of first use and may differ between runs.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Ecs/Column.h"
#include "Engine/Ecs/ComponentKind.h"
#include "Engine/Ecs/ComponentTypeInfo.h"

namespace Quillbarrow::Engine::Ecs {

// Dense, process-wide numbers for component types, handed out on first use.
class ComponentTypes {
public:
    template <class T>
    [[nodiscard]] static ComponentTypeId Of() {
        static const ComponentTypeId id = Register<T>();
        return id;
    }
    // The id is not range-checked. The reference survives later registrations, since the list
    // holds pointers and growing moves only those.
    [[nodiscard]] static const ComponentTypeInfo& Info(ComponentTypeId id) { return *All()[id]; }
    [[nodiscard]] static std::size_t Count() { return All().size(); }
    // "Quillbarrow::Components::Generals::HealthData" -> "HealthData".
    [[nodiscard]] static std::string ShortName(const std::type_info& type);

private:
    template <class T>
    static ComponentTypeId Register();
    static ComponentTypeId Add(std::unique_ptr<ComponentTypeInfo> info);
    static std::vector<std::unique_ptr<ComponentTypeInfo>>& All();
};

template <class T>
ComponentTypeId ComponentTypes::Register() {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>,
                  "components are default-constructible values");
    auto info = std::make_unique<ComponentTypeInfo>();
    info->Name = ShortName(typeid(T));
    info->Kind = KindOf<T>();
    info->MakePayload = [] { return std::unique_ptr<IColumn>(std::make_unique<Column<T>>()); };
    if constexpr (IsBufferElement<T>) {
        info->MakeStorage = [] {
            return std::unique_ptr<IColumn>(std::make_unique<Column<std::vector<T>>>());
        };
        // Storage holds one vector per entity while a payload column holds single elements, so
        // this bridges two different column types.
        info->AppendElement = [](IColumn& storage, std::size_t row, const IColumn& payload,
                                 std::size_t payloadRow) {
            Column<std::vector<T>>::Cast(storage).At(row).push_back(
                Column<T>::Cast(payload).At(payloadRow));
        };
    } else if constexpr (std::is_empty_v<T>) {
        // A tag leaves MakeStorage null but still has MakePayload. An empty buffer element takes
        // the branch above and does get storage.
        info->IsZeroSize = true;
    } else {
        info->MakeStorage = [] { return std::unique_ptr<IColumn>(std::make_unique<Column<T>>()); };
    }
    return Add(std::move(info));
}

}  // namespace Quillbarrow::Engine::Ecs
