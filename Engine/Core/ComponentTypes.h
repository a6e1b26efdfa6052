#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quillbarrow::Engine {

class Component;

// Small dense ids for the component classes met at run time, so that "is this component a T?"
// is an array look-up after its first answer. A failed dynamic_cast walks the class's bases and
// compares type names at each step; the scene walks ask it for every component every frame.
class ComponentTypes {
public:
    // The id of a component's most-derived class (1, 2, ...), given out on first sight. Safe
    // from any thread.
    [[nodiscard]] static std::uint32_t IdOf(const std::type_info& type);

    // The component as a T, or null: the answer dynamic_cast gives, kept per most-derived class
    // (one byte per class and target type, per thread). typeId is the component's IdOf, or 0 for
    // one not yet on an object (dynamic_cast answers each time). Component::As calls it.
    template <class T>
    [[nodiscard]] static T* Cast(Component& component, std::uint32_t typeId);
};

template <class T>
T* ComponentTypes::Cast(Component& component, std::uint32_t typeId) {
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Target, Component>) {
        return &component;
    } else {
        enum : std::uint8_t { Unknown, No, Yes };
        if (typeId == 0) {
            return dynamic_cast<T*>(&component);
        }
        thread_local std::vector<std::uint8_t> answers;
        if (typeId >= answers.size()) {
            answers.resize(typeId + 1, Unknown);
        }
        std::uint8_t& answer = answers[typeId];
        if (answer == Unknown) {
            answer = dynamic_cast<Target*>(&component) != nullptr ? Yes : No;
        }
        if (answer == No) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, Target>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);  // an interface: a cross cast
        }
    }
}

}  // namespace Quillbarrow::Engine
