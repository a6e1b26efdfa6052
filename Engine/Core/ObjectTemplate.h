#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "Engine/Core/ContentKind.h"

namespace Quillbarrow::Engine {

class GameObject;
class Scene;
class ObjectTemplate;

namespace internal {
struct Instantiator {
    static GameObject& Place(const ObjectTemplate& objectTemplate, Scene& scene,
                             GameObject* parent);
};
}  // namespace internal

// A recipe for an object tree. Instantiating it builds a fresh copy, with every authored value,
// under a parent. Placed in a live scene, the whole tree is then injected by that scene's
// object injector (Scene::InjectObject), and only then do its creation callbacks run.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject&)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build)
        : _name(std::move(name)), _build(std::move(build)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(_build); }
    void Build(GameObject& root) const { _build(root); }

private:
    std::string _name;
    Builder _build;
};

// An object template whose root carries a component of exact type Exact, seen as T.
template <class T>
class ComponentTemplate {
public:
    ComponentTemplate() = default;
    template <class Exact>
    static ComponentTemplate Of(std::string name, std::function<void(GameObject&, Exact&)> build);

    [[nodiscard]] const ObjectTemplate& Object() const { return _object; }
    [[nodiscard]] std::type_index ExactType() const { return _exactType; }
    [[nodiscard]] bool IsValid() const { return _object.IsValid(); }

private:
    ObjectTemplate _object;
    std::type_index _exactType = typeid(void);
};

// A template name that content gives but nobody added resolves to an empty object: safe to
// instantiate, and plain to see in the hierarchy by its name.
template <>
struct ContentKind<ObjectTemplate> {
    static constexpr const char* Name = "template";
    static ObjectTemplate Placeholder();
};

// Builds the template's tree as a root of the scene, or under a parent.
GameObject& Instantiate(const ObjectTemplate& objectTemplate, Scene& scene);
GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent);

template <class T>
T& Instantiate(const ComponentTemplate<T>& objectTemplate, Scene& scene) {
    return *Instantiate(objectTemplate.Object(), scene).template GetComponent<T>();
}
template <class T>
T& Instantiate(const ComponentTemplate<T>& objectTemplate, GameObject& parent) {
    return *Instantiate(objectTemplate.Object(), parent).template GetComponent<T>();
}

}  // namespace Quillbarrow::Engine

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

template <class T>
template <class Exact>
ComponentTemplate<T> ComponentTemplate<T>::Of(std::string name,
                                              std::function<void(GameObject&, Exact&)> build) {
    static_assert(std::is_base_of_v<T, Exact>);
    ComponentTemplate result;
    result._exactType = typeid(Exact);
    result._object = ObjectTemplate(std::move(name), [build = std::move(build)](GameObject& root) {
        Exact& component = root.AddComponent<Exact>();
        if (build) {
            build(root, component);
        }
    });
    return result;
}

}  // namespace Quillbarrow::Engine
