#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Quillbarrow::Engine {

// One loaded scene: its root objects, in hierarchy order, and its deferred destruction queue.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] bool IsLive() const { return _live; }

    GameObject& CreateObject(std::string name);
    [[nodiscard]] std::size_t RootCount() const { return _roots.size(); }
    [[nodiscard]] GameObject& Root(std::size_t index) const { return *_roots[index]; }

    // Steps run once the scene is built, before any creation callback (the injection pass).
    void AddBeforeAwakeStep(std::function<void(Scene&)> step);

    // Gives an object tree made during play the services of the scene's context. Set by the
    // scene context once its bindings are installed; a scene without one leaves objects as made.
    using ObjectInjector = std::function<void(GameObject&)>;
    void SetObjectInjector(ObjectInjector injector) { _objectInjector = std::move(injector); }
    void InjectObject(GameObject& root) const {
        if (_objectInjector) {
            _objectInjector(root);
        }
    }

    // First component that implements T, in hierarchy order.
    template <class T>
    [[nodiscard]] T* FindFirst(bool includeInactive = true);
    template <class T>
    [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = true);
    template <class F>
    void ForEachObject(F&& visit, bool includeInactive = true);
    template <class F>
    void ForEachObjectTakingPart(FrameCallbacks::Mask mask, F&& visit, bool includeInactive = true);

    // Runs the before-awake steps, then creation and enable callbacks object by object.
    void Activate();
    // Disables every object, then destroys them all.
    void Unload();

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // Destroys what was queued; returns whether anything was.
    bool FlushDestroyed();

    // Frame passes over the hierarchy.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunGui();

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct internal::Instantiator;

    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);
    void DestroyNow(GameObject& object);
    void RunCallback(void (Component::*callback)(), FrameCallbacks::Mask mask);
    // Visits live, active objects that are not being destroyed, parents first; with a mask, only
    // those whose components override one of its callbacks, skipping subtrees without any.
    template <class F>
    static void WalkActive(GameObject& object, FrameCallbacks::Mask mask, F& visit);

    std::string _name;
    int _buildIndex;
    bool _live = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<std::function<void(Scene&)>> _beforeAwake;
    ObjectInjector _objectInjector;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<Ref<GameObject>> _flushObjects;
    std::vector<Ref<Component>> _flushComponents;
};

template <class T>
T* Scene::FindFirst(bool includeInactive) {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (T* found = _roots[i]->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(bool includeInactive) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        auto more = _roots[i]->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class F>
void Scene::ForEachObject(F&& visit, bool includeInactive) {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        _roots[i]->ForEachInHierarchy(visit, includeInactive);
    }
}

template <class F>
void Scene::ForEachObjectTakingPart(FrameCallbacks::Mask mask, F&& visit, bool includeInactive) {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        _roots[i]->ForEachTakingPart(mask, visit, includeInactive);
    }
}

}  // namespace Quillbarrow::Engine
