/*
 * Hands out class ids from one locked table, counting from 1 because Cast takes 0 to mean a
 * component not yet on an object.
 */
#include "Engine/Core/ComponentTypes.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Quillbarrow::Engine {

std::uint32_t ComponentTypes::IdOf(const std::type_info& type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, std::uint32_t> ids;
    const std::lock_guard lock(guard);
    const auto [it, added] = ids.try_emplace(type, static_cast<std::uint32_t>(ids.size() + 1));
    return it->second;
}

}  // namespace Quillbarrow::Engine
