/*
 * Stores one scene's bindings and turns a request for an interface into its single instance.
 * Bindings sit in a vector, with a map from type to position. A request finds the binding, runs
 * its factory once through Build and afterwards returns the stored pointer. Factories resolve
 * their own dependencies through the same container, so Build can nest; the requester text grows
 * with each level and ends up in the error message.
 */
#include "Engine/Di/Container.h"

#include "Engine/Core/Log.h"
#include "Engine/Di/InjectionError.h"

namespace Quillbarrow::Engine {

Container::Container(Scene& scene) : _scene(scene) {}

// Pops one by one because a vector's own destructor promises no order for its elements.
Container::~Container() {
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

void Container::Add(std::type_index type, internal::Binding binding) {
    if (_index.contains(type)) {
        Fail(binding.interfaceName + " is bound twice");
    }
    _index.emplace(type, _bindings.size());
    _bindings.push_back(std::move(binding));
}

void Container::BindRuntimeServices() {
    Runtime& runtime = Runtime::Current();
    BindInstance<Time>(runtime.GetTime());
    BindInstance<Screen>(runtime.GetScreen());
    BindInstance<SceneManager>(runtime.Scenes());
    BindInstance<Resources>(runtime.GetResources());
}

void Container::ResolveNonLazy() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        // A non-lazy binding may already be built here, as a dependency of an earlier one, and is
        // then skipped.
        if (_bindings[i].creation == BindingCreation::NonLazy && !_bindings[i].service) {
            Build(_bindings[i]);
        }
    }
}

void* Container::ResolveService(std::type_index type, const std::string& interfaceName) {
    const auto found = _index.find(type);
    if (found == _index.end()) {
        Fail("no service is bound for " + interfaceName);
    }
    internal::Binding& binding = _bindings[found->second];
    if (!binding.service) {
        Build(binding);
    } else if (!binding.lifetime.IsAlive()) {
        Fail("the component bound to " + interfaceName + " was destroyed");
    }
    return binding.service;
}

void Container::Build(internal::Binding& binding) {
    // If A needs B and B needs A, the second request for A finds no service yet but the flag set,
    // and stops here instead of recursing forever.
    if (binding.building) {
        Fail("circular dependency while building " + binding.interfaceName);
    }
    binding.building = true;
    const RequesterScope scope(*this, _requester.empty()
                                          ? binding.interfaceName
                                          : binding.interfaceName + " for " + _requester);
    // The position outlives a reallocation of the vector, which a factory that adds bindings would
    // cause; the reference might not.
    const std::size_t index = static_cast<std::size_t>(&binding - _bindings.data());
    // A copy: the factory may resolve other services, and nothing may move it while it runs.
    const auto create = binding.create;
    internal::BoundInstance made;
    try {
        made = create(*this);
    } catch (...) {
        // Without this reset, a later request after a failed build would be reported as a circular
        // dependency.
        _bindings[index].building = false;
        throw;
    }
    internal::Binding& built = _bindings[index];
    built.building = false;
    built.service = made.service;
    built.lifetime = made.lifetime;
    if (made.owner) {
        // Dependencies built inside the factory were pushed before this point, so the owner list
        // runs from dependency to dependent.
        _owned.push_back(std::move(made.owner));
    }
}

void Container::Fail(std::string_view problem) const {
    std::string message = "Scene \"" + _scene.Name() + "\" set-up error: " + std::string(problem);
    if (!_requester.empty()) {
        message += " (requested by " + _requester + ")";
    }
    Log::Error(message);
    throw InjectionError(message);
}

Container::RequesterScope::RequesterScope(Container& container, std::string requester)
    : _container(container), _previous(std::exchange(container._requester, std::move(requester))) {}

Container::RequesterScope::~RequesterScope() {
    _container._requester = std::move(_previous);
}

}  // namespace Quillbarrow::Engine
