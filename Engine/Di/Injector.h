#pragma once

#include <tuple>
#include <type_traits>

#include "Engine/Di/Container.h"

namespace Quillbarrow::Engine {

// Calls a component's injected method with every parameter resolved from the container. A
// parameter is a reference or a pointer to a bound interface; it is never null.
class Injector {
public:
    explicit Injector(Container& container) : _container(container) {}

    template <class Self, class Owner, class... Parameters>
    void Invoke(Self& self, void (Owner::*method)(Parameters...)) {
        static_assert(std::is_base_of_v<Owner, Self>, "the method must belong to the object");
        // Braced initialisation resolves the parameters left to right.
        std::tuple<Parameters...> arguments{Argument<Parameters>()...};
        std::apply(
            [&](auto&&... resolved) { (self.*method)(std::forward<Parameters>(resolved)...); },
            std::move(arguments));
    }

    [[nodiscard]] Container& GetContainer() const { return _container; }

private:
    template <class Parameter>
    Parameter Argument() {
        if constexpr (std::is_pointer_v<Parameter>) {
            return &_container.Resolve<std::remove_cv_t<std::remove_pointer_t<Parameter>>>();
        } else {
            static_assert(std::is_lvalue_reference_v<Parameter>,
                          "injected parameters are references or pointers to services");
            return _container.Resolve<std::remove_cvref_t<Parameter>>();
        }
    }

    Container& _container;
};

}  // namespace Quillbarrow::Engine
