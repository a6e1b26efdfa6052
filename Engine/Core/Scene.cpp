/*
 * Carries a scene's root objects from creation through the frame passes to destruction. Until
 * Activate runs, objects are only collected; it marks them live and starts their callbacks, and
 * objects created from then until Unload start out live. The frame passes share one recursive walk
 * that prunes inactive subtrees, and they reach a component only once its start pass is behind it.
 * Single objects and components are destroyed from queues of Refs, while Unload takes all roots
 * down together in phases.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>

namespace Quillbarrow::Engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// A scene that was never activated, or is already unloaded, is not live, so its objects are freed
// without the unload callbacks.
Scene::~Scene() {
    if (_live) {
        Unload();
    }
}

GameObject& Scene::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name), *this);
    object->_live = _live;
    GameObject& ref = *object;
    _roots.push_back(std::move(object));
    return ref;
}

void Scene::AddBeforeAwakeStep(std::function<void(Scene&)> step) {
    _beforeAwake.push_back(std::move(step));
}

void Scene::Activate() {
    for (auto& step : _beforeAwake) {
        step(*this);
    }
    // The scene and all its roots become live before the first activation, so a callback in one
    // root finds the others live too.
    _live = true;
    for (auto& root : _roots) {
        root->MakeLive();
    }
    // A snapshot: a root may leave the list during its callbacks (kept across loads), which
    // must not make the next root miss its turn. Roots made meanwhile are live and activated
    // where they are made.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.emplace_back(root.get());
    }
    for (const Ref<GameObject>& root : roots) {
        if (root && root->ActiveSelf()) {
            root->RunActivation();
        }
    }
}

void Scene::Unload() {
    // Each phase covers all roots before the next begins, so disable and destroy callbacks still
    // find the other roots in place. Indexing stays valid when a callback adds a root, which could
    // invalidate an iterator.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (_roots[i]->IsLive() && _roots[i]->ActiveSelf()) {
            _roots[i]->RunDeactivation();
        }
    }
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        _roots[i]->RunDestroyCallbacks();
    }
    for (auto& root : _roots) {
        root->EndLifetimes();
    }
    _live = false;
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    // Moved out first: destructors must not see a half-cleared root list.
    auto roots = std::move(_roots);
    _roots.clear();
    roots.clear();
}

void Scene::QueueDestroy(GameObject& object) {
    _destroyQueue.emplace_back(&object);
}

void Scene::QueueDestroy(Component& component) {
    _componentDestroyQueue.emplace_back(&component);
}

bool Scene::FlushDestroyed() {
    bool any = false;
    // Destroy callbacks may queue more; loop until quiet. Swapping with scratch keeps capacity.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        any = true;
        _flushObjects.swap(_destroyQueue);
        for (auto& ref : _flushObjects) {
            // Resolved only now, since an entry may have gone with a parent destroyed earlier in
            // the batch.
            if (GameObject* object = ref.Get()) {
                DestroyNow(*object);
            }
        }
        _flushObjects.clear();
        _flushComponents.swap(_componentDestroyQueue);
        for (auto& ref : _flushComponents) {
            if (Component* component = ref.Get()) {
                GameObject& owner = component->Owner();
                owner.RunComponentDisable(*component);
                // OnDestroy is paired with awakening: a component that never awoke is removed
                // without it.
                if (component->_awoken) {
                    component->OnDestroy();
                }
                component->_lifetime.End();
                owner.RemoveDestroyedComponents();
            }
        }
        _flushComponents.clear();
    }
    return any;
}

void Scene::DestroyNow(GameObject& object) {
    if (object.IsLive() && object.ActiveInHierarchy()) {
        object.RunDeactivation();
    }
    // The callbacks run while the object still hangs in its hierarchy. Detaching then hands over
    // ownership, so the object is already out of its parent or root list when it is freed.
    object.RunDestroyCallbacks();
    object.EndLifetimes();
    std::unique_ptr<GameObject> owned = object.DetachFromParent();
    owned.reset();
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->_parent = nullptr;
    if (object->_scene != this) {
        object->MoveToScene(*this);
    }
    _roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(),
                           [&](const auto& root) { return root.get() == &object; });
    // The object must be one of this scene's roots. Erasing the emptied slot keeps the order of
    // the remaining roots.
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

// Index loops: objects made during the walk are appended and visited too.
template <class F>
void Scene::WalkActive(GameObject& object, FrameCallbacks::Mask mask, F& visit) {
    // Mask 0 turns the filter off. Otherwise _treeCallbacks answers for the whole subtree and
    // _ownCallbacks for this object alone, so a parent without the callback is passed over but its
    // children are still walked.
    if ((mask != 0 && (object._treeCallbacks & mask) == 0) || !object.ActiveSelf() ||
        object.IsDestroyPending()) {
        return;
    }
    if (mask == 0 || (object._ownCallbacks & mask) != 0) {
        visit(object);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WalkActive(object.Child(i), mask, visit);
    }
}

void Scene::RunStart() {
    // Skips the whole walk in frames where no component is waiting for its start.
    if (!GameObject::AnyStartDue()) {
        return;
    }
    auto visit = [](GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (component._enableRun && !component._started && !component._destroyPending) {
                // Set before the call, so a pass entered from within Start cannot start the
                // component twice.
                component._started = true;
                GameObject::NoteStarted();
                component.Start();
            }
        }
    };
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        WalkActive(*_roots[i], 0, visit);
    }
}

void Scene::RunCallback(void (Component::*callback)(), FrameCallbacks::Mask mask) {
    auto visit = [callback, mask](GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            // Tested at the component's own turn, so one disabled or marked for destruction by an
            // earlier callback in this pass is skipped.
            if ((component._callbacks & mask) != 0 && component._started && component._enableRun &&
                !component._destroyPending) {
                (component.*callback)();
            }
        }
    };
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        WalkActive(*_roots[i], mask, visit);
    }
}

void Scene::RunUpdate() {
    RunCallback(&Component::Update, FrameCallbacks::Update);
}

void Scene::RunLateUpdate() {
    RunCallback(&Component::LateUpdate, FrameCallbacks::LateUpdate);
}

void Scene::RunGui() {
    RunCallback(&Component::OnGUI, FrameCallbacks::Gui);
}

}  // namespace Quillbarrow::Engine
