#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Quillbarrow::Engine {

// A type's name as written in code ("Quillbarrow::IGridService"), for set-up messages.
[[nodiscard]] std::string ReadableTypeName(std::type_index type);

template <class T>
[[nodiscard]] std::string TypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace Quillbarrow::Engine
