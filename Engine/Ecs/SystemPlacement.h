#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Quillbarrow::Engine::Ecs {

// Where a system or group goes and what it is ordered against, within its own group.
struct SystemPlacement {
    std::type_index Group = typeid(void);  // void: the simulation group
    std::vector<std::type_index> Before;
    std::vector<std::type_index> After;
    bool OrderFirst = false;
    bool OrderLast = false;
};

}  // namespace Quillbarrow::Engine::Ecs
