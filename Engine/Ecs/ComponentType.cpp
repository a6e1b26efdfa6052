/*
 * Holds the process-wide list of component type records, in which a record's position is its id,
 * and derives their readable names.
 */
#include "Engine/Ecs/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace Quillbarrow::Engine::Ecs {

std::string ComponentTypes::ShortName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t templateStart = name.find('<');
    // Searching back from the first '<' ignores scopes inside template arguments: A::Box<B::C>
    // gives Box<B::C>.
    const std::size_t scope = name.rfind("::", templateStart);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

ComponentTypeId ComponentTypes::Add(std::unique_ptr<ComponentTypeInfo> info) {
    auto& all = All();
    // The largest id handed out is therefore 65534, which fits the 16-bit id type.
    if (all.size() >= 0xFFFFu) {
        throw std::length_error("too many component types");
    }
    all.push_back(std::move(info));
    return static_cast<ComponentTypeId>(all.size() - 1);
}

std::vector<std::unique_ptr<ComponentTypeInfo>>& ComponentTypes::All() {
    static std::vector<std::unique_ptr<ComponentTypeInfo>> all;
    return all;
}

}  // namespace Quillbarrow::Engine::Ecs
