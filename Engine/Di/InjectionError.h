#pragma once

#include <stdexcept>

namespace Quillbarrow::Engine {

// A scene set-up error: a service requested that the scene does not hold, a binding made twice,
// a circular dependency. It is logged where it is raised; the scene cannot run without the fix.
class InjectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Quillbarrow::Engine
