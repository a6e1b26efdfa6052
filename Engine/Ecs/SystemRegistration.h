/*
 * Writes the chained calls straight into a SystemPlacement owned elsewhere, which must outlive
 * this object. World::Start uses the group to file the system, so placement belongs before the
 * world starts.
 */
#pragma once

#include <typeindex>

#include "Engine/Ecs/ComponentSystemGroup.h"

namespace Quillbarrow::Engine::Ecs {

// Fluent placement of one system, returned by World::AddSystem:
//     world.AddSystem<MoveSystem>().InGroup<SimulationSystemGroup>().Before<TransformSystemGroup>();
class SystemRegistration {
public:
    explicit SystemRegistration(SystemPlacement& placement) : _placement(&placement) {}

    template <class TGroup>
    SystemRegistration& InGroup() {
        // A repeated call replaces the group, whereas Before and After add to their lists.
        _placement->Group = typeid(TGroup);
        return *this;
    }
    template <class TOther>
    SystemRegistration& Before() {
        _placement->Before.emplace_back(typeid(TOther));
        return *this;
    }
    template <class TOther>
    SystemRegistration& After() {
        _placement->After.emplace_back(typeid(TOther));
        return *this;
    }
    SystemRegistration& OrderFirst() {
        _placement->OrderFirst = true;
        return *this;
    }
    SystemRegistration& OrderLast() {
        _placement->OrderLast = true;
        return *this;
    }

private:
    SystemPlacement* _placement;
};

}  // namespace Quillbarrow::Engine::Ecs
