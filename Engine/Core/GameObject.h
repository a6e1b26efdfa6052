#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentTypes.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Transform.h"

namespace Quillbarrow::Engine {

class Scene;
class ObjectTemplate;
namespace internal {
struct Instantiator;
}

// A node of the scene hierarchy. Owns its components and its children; its parent owns it (a root
// is owned by its scene). Callbacks only run once the object is live, that is after the scene or
// template that made it has been fully built.
class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Scene& GetScene() const { return *_scene; }
    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] LifetimeToken Lifetime() const { return _lifetime.Token(); }
    [[nodiscard]] bool IsAlive() const { return _lifetime.IsAlive(); }
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }
    [[nodiscard]] bool IsLive() const { return _live; }

    // Hierarchy.
    [[nodiscard]] GameObject* Parent() const { return _parent; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] GameObject& Child(std::size_t index) const { return *_children[index]; }
    GameObject& CreateChild(std::string name);
    // Moves this object under another parent, or to its scene's roots when null; keeps its
    // world position.
    void SetParent(GameObject* parent);
    // Counts the moves of existing objects to another place in the hierarchy (another parent,
    // the roots, the persistent scene), so that a list kept in hierarchy order knows when to
    // rebuild.
    [[nodiscard]] static std::uint64_t MoveCount();

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    [[nodiscard]] std::size_t ComponentCount() const { return _components.size(); }
    [[nodiscard]] Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // Destroys this object and its children at the end of the current frame stage.
    void Destroy();

    // Visits this object and its descendants, parents first.
    template <class F>
    void ForEachInHierarchy(F&& visit, bool includeInactive = true);
    // The same walk, visiting only objects whose own components take part in a pass of the mask
    // and skipping the subtrees where none do.
    template <class F>
    void ForEachTakingPart(FrameCallbacks::Mask mask, F&& visit, bool includeInactive = true);

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend struct internal::Instantiator;

    Component& AttachComponent(std::unique_ptr<Component> component,
                               FrameCallbacks::Mask callbacks);
    std::unique_ptr<GameObject> DetachFromParent();
    void AdoptChild(std::unique_ptr<GameObject> child);
    // Marks this object and its ancestors as holding a subtree with these frame callbacks.
    void NoteTreeCallbacks(FrameCallbacks::Mask callbacks);
    void MoveToScene(Scene& scene);
    static void NoteMove();
    // Components enabled but not yet started, in every scene: while none are, the start pass
    // has nothing to visit. A component destroyed unseen only leaves the count high.
    [[nodiscard]] static bool AnyStartDue();
    static void NoteStarted();

    // Lifecycle, driven by Scene.
    void MakeLive();
    void RunActivation();
    void RunDeactivation();
    void RunComponentEnable(Component& component);
    void RunComponentDisable(Component& component);
    void RunDestroyCallbacks();
    void EndLifetimes();
    void RemoveDestroyedComponents();

    std::string _name;
    Scene* _scene;
    GameObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Engine::Lifetime _lifetime;
    bool _activeSelf = true;
    bool _live = false;
    bool _destroyPending = false;
    // The frame callbacks overridden by this object's components, and by its subtree's. The
    // subtree's may stay set after the last such component leaves (a walk then looks in vain),
    // but never lacks one that is there.
    FrameCallbacks::Mask _ownCallbacks = 0;
    FrameCallbacks::Mask _treeCallbacks = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), FrameCallbacks::Of<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->_destroyPending) {
            continue;
        }
        if (auto* match = component->template As<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = component->template As<T>(); match && !component->_destroyPending) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->ForEachInHierarchy(
        [&](GameObject& object) {
            for (T* match : object.GetComponents<T>()) {
                found.push_back(match);
            }
        },
        includeInactive);
    return found;
}

template <class F>
void GameObject::ForEachInHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !_activeSelf) {
        return;
    }
    visit(*this);
    // Index loop: children made during the visit are visited too.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->ForEachInHierarchy(visit, includeInactive);
    }
}

template <class F>
void GameObject::ForEachTakingPart(FrameCallbacks::Mask mask, F&& visit, bool includeInactive) {
    if ((_treeCallbacks & mask) == 0 || (!includeInactive && !_activeSelf)) {
        return;
    }
    if ((_ownCallbacks & mask) != 0) {
        visit(*this);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->ForEachTakingPart(mask, visit, includeInactive);
    }
}

template <class T>
T* Component::As() {
    return ComponentTypes::Cast<T>(*this, _typeId);
}

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Quillbarrow::Engine
