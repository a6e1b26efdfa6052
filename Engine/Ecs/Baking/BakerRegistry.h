/*
 * Owns one baker per authoring type and looks it up by type.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Engine/Ecs/Baking/IBaker.h"

namespace Quillbarrow::Engine::Ecs {

// Which baker turns which authoring component type into entity data.
class BakerRegistry {
public:
    template <class TBaker>
    void Register() {
        // Registering a second baker for the same authoring type destroys the first, so pointers
        // from Find must not be kept across it.
        _bakers[typeid(typename TBaker::AuthoringType)] = std::make_unique<TBaker>();
    }
    [[nodiscard]] const IBaker* Find(std::type_index authoringType) const {
        // Matches the exact type only; a derived authoring class needs its own entry.
        auto it = _bakers.find(authoringType);
        return it == _bakers.end() ? nullptr : it->second.get();
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<IBaker>> _bakers;
};

}  // namespace Quillbarrow::Engine::Ecs
