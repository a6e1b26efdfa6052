#pragma once

#include <vector>

#include "Engine/Ecs/ComponentType.h"

namespace Quillbarrow::Engine::Ecs {

// What a query asks of an entity.
struct QueryDesc {
    std::vector<ComponentTypeId> All;               // present; enableable ones also enabled
    std::vector<ComponentTypeId> Disabled;          // present and disabled
    std::vector<ComponentTypeId> AbsentOrDisabled;  // absent, or present and disabled
    std::vector<ComponentTypeId> None;              // absent

    template <class... T>
    QueryDesc& WithAll() {
        (All.push_back(ComponentTypes::Of<T>()), ...);
        return *this;
    }
    template <class... T>
    QueryDesc& WithDisabled() {
        (Disabled.push_back(ComponentTypes::Of<T>()), ...);
        return *this;
    }
    template <class... T>
    QueryDesc& WithAbsentOrDisabled() {
        (AbsentOrDisabled.push_back(ComponentTypes::Of<T>()), ...);
        return *this;
    }
    template <class... T>
    QueryDesc& WithNone() {
        (None.push_back(ComponentTypes::Of<T>()), ...);
        return *this;
    }
};

}  // namespace Quillbarrow::Engine::Ecs
