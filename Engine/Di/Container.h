#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Di/Binding.h"
#include "Engine/Di/BindingCreation.h"

namespace Quillbarrow::Engine {

// One scene's services. Each interface is bound once and has a single instance in the
// container. Lazy bindings are looked up or built at their first request only. A request the
// container cannot answer raises an InjectionError naming the interface (and logs it).
class Container {
public:
    explicit Container(Scene& scene);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The first Implementation component in the scene, inactive objects included.
    template <class Interface, class Implementation = Interface>
    void BindFromComponentInHierarchy();

    // A new Implementation, constructed from the bound Dependencies (each passed as a reference
    // or pointer to its interface).
    template <class Interface, class Implementation, class... Dependencies>
    void BindNew(BindingCreation creation = BindingCreation::Lazy);

    // The shared resource at the path (Runtime::Current().GetResources().Load<Asset>), the same
    // object every other request of that path gets.
    template <class Interface, class Asset = Interface>
    void BindResource(std::string path);

    // A service that outlives the container, such as a runtime service; never owned.
    template <class Interface>
    void BindInstance(Interface& instance);

    // The current runtime's module of that type, looked up at the first request. A runtime
    // without it fails the request, naming the module.
    template <class Module>
    void BindRuntimeModule();

    // The runtime's own services: Time, Screen, SceneManager and Resources.
    void BindRuntimeServices();

    template <class Interface>
    [[nodiscard]] Interface& Resolve();

    template <class Interface>
    [[nodiscard]] bool IsBound() const {
        return _index.contains(typeid(Interface));
    }

    // Builds every non-lazy binding, in binding order. Called once the installers have run.
    void ResolveNonLazy();

    [[nodiscard]] Scene& GetScene() const { return _scene; }

    // Names the object being injected in set-up errors raised while the scope lives.
    class RequesterScope {
    public:
        RequesterScope(Container& container, std::string requester);
        ~RequesterScope();
        RequesterScope(const RequesterScope&) = delete;
        RequesterScope& operator=(const RequesterScope&) = delete;

    private:
        Container& _container;
        std::string _previous;
    };

    // Logs the set-up error with the scene and requester, then throws it.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Add(std::type_index type, internal::Binding binding);
    void* ResolveService(std::type_index type, const std::string& interfaceName);
    void Build(internal::Binding& binding);

    Scene& _scene;
    std::vector<internal::Binding> _bindings;
    std::unordered_map<std::type_index, std::size_t> _index;
    // Owned instances in creation order, released in reverse so dependents go first.
    std::vector<std::shared_ptr<void>> _owned;
    std::string _requester;
};

template <class Interface, class Implementation>
void Container::BindFromComponentInHierarchy() {
    static_assert(std::is_base_of_v<Interface, Implementation>);
    static_assert(std::is_base_of_v<Component, Implementation>);
    internal::Binding binding;
    binding.interfaceName = TypeName<Interface>();
    binding.create = [](Container& container) {
        Implementation* found = container.GetScene().FindFirst<Implementation>(true);
        if (!found) {
            container.Fail("no component in the scene implements " + TypeName<Implementation>());
        }
        return internal::BoundInstance{static_cast<Interface*>(found), nullptr, found->Lifetime()};
    };
    Add(typeid(Interface), std::move(binding));
}

namespace internal {
// Converts to the reference or pointer a constructor parameter asks for.
template <class Interface>
struct ResolvedService {
    Interface& service;
    operator Interface&() const { return service; }   // NOLINT(google-explicit-constructor)
    operator Interface*() const { return &service; }  // NOLINT(google-explicit-constructor)
};
}  // namespace internal

template <class Interface, class Implementation, class... Dependencies>
void Container::BindNew(BindingCreation creation) {
    static_assert(std::is_base_of_v<Interface, Implementation>);
    internal::Binding binding;
    binding.interfaceName = TypeName<Interface>();
    binding.creation = creation;
    binding.create = [](Container& container) {
        auto made = std::make_shared<Implementation>(
            internal::ResolvedService<Dependencies>{container.Resolve<Dependencies>()}...);
        Interface* service = made.get();
        return internal::BoundInstance{service, std::move(made), {}};
    };
    Add(typeid(Interface), std::move(binding));
}

template <class Interface, class Asset>
void Container::BindResource(std::string path) {
    static_assert(std::is_base_of_v<Interface, Asset>);
    internal::Binding binding;
    binding.interfaceName = TypeName<Interface>();
    binding.create = [path = std::move(path)](Container& container) {
        std::shared_ptr<Asset> asset = Runtime::Current().GetResources().Load<Asset>(path);
        if (!asset) {
            container.Fail("the resource \"" + path + "\" could not be loaded");
        }
        Interface* service = asset.get();
        return internal::BoundInstance{service, std::move(asset), {}};
    };
    Add(typeid(Interface), std::move(binding));
}

template <class Interface>
void Container::BindInstance(Interface& instance) {
    internal::Binding binding;
    binding.interfaceName = TypeName<Interface>();
    binding.create = [service = &instance](Container&) {
        return internal::BoundInstance{service, nullptr, {}};
    };
    Add(typeid(Interface), std::move(binding));
}

template <class Module>
void Container::BindRuntimeModule() {
    internal::Binding binding;
    binding.interfaceName = TypeName<Module>();
    binding.create = [](Container& container) {
        Module* module = Runtime::Current().FindModule<Module>();
        if (!module) {
            container.Fail("the runtime has no module " + TypeName<Module>());
        }
        return internal::BoundInstance{module, nullptr, {}};
    };
    Add(typeid(Module), std::move(binding));
}

template <class Interface>
Interface& Container::Resolve() {
    return *static_cast<Interface*>(ResolveService(typeid(Interface), TypeName<Interface>()));
}

}  // namespace Quillbarrow::Engine
