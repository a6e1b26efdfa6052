#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Lifetime.h"
#include "Engine/Di/BindingCreation.h"

namespace Quillbarrow::Engine {

class Container;

namespace internal {

// What a binding's factory made: the service as a pointer to its interface, whatever keeps it
// alive, and, for a scene component, the component's lifetime.
struct BoundInstance {
    void* service = nullptr;
    std::shared_ptr<void> owner;
    LifetimeToken lifetime;
};

struct Binding {
    std::string interfaceName;
    BindingCreation creation = BindingCreation::Lazy;
    std::function<BoundInstance(Container&)> create;
    void* service = nullptr;
    LifetimeToken lifetime;
    bool building = false;
};

}  // namespace internal
}  // namespace Quillbarrow::Engine
