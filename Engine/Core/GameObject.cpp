/*
 * Keeps the tree of game objects and drives component callbacks as objects are attached, moved,
 * switched on or off and destroyed. A parent owns its children through unique_ptr, and moving an
 * object hands that ownership over. SetActive, SetParent and AttachComponent lead to
 * RunComponentEnable or RunComponentDisable, which decide for each component whether a callback is
 * due; these three run none while the object is not live. Destroy only marks the object and queues
 * it with its scene.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Engine {

namespace {
std::uint64_t g_moves = 0;
// Counts enabled components that have not started. Enabling a new one makes 0 into 1; disabling it
// before its start, or NoteStarted, brings it back to 0.
std::int64_t g_startsDue = 0;
}  // namespace

bool GameObject::AnyStartDue() {
    return g_startsDue > 0;
}

void GameObject::NoteStarted() {
    --g_startsDue;
}

std::uint64_t GameObject::MoveCount() {
    return g_moves;
}

void GameObject::NoteMove() {
    ++g_moves;
}

GameObject::GameObject(std::string name, Scene& scene)
    : _name(std::move(name)), _scene(&scene), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!object->_activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    // The flag is kept even when no callback runs: under an inactive parent, RunActivation reads
    // it once that parent is switched on.
    if (!_live || !parentActive) {
        return;
    }
    if (active) {
        RunActivation();
    } else {
        RunDeactivation();
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *_scene);
    child->_parent = this;
    // AttachComponent enables components only on a live object, so a child made under a live
    // parent must start live too.
    child->_live = _live;
    GameObject& ref = *child;
    _children.push_back(std::move(child));
    return ref;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) {
        return;
    }
    NoteMove();
    const Float3 worldPosition = _transform.Position();
    // Position and active state must be read before detaching, while the old parent still counts.
    // An active object moved from an inactive parent to an active one goes from false to true and
    // runs its activation.
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    _transform.SetPosition(worldPosition);
    const bool isActive = ActiveInHierarchy();
    if (_live && wasActive != isActive) {
        isActive ? RunActivation() : RunDeactivation();
    }
}

void GameObject::Destroy() {
    if (_destroyPending || !IsAlive()) {
        return;
    }
    _destroyPending = true;
    _scene->QueueDestroy(*this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component,
                                       FrameCallbacks::Mask callbacks) {
    Component& ref = *component;
    // Owner, type and mask are filled in before RunComponentEnable, because Awake may already rely
    // on them.
    ref._owner = this;
    ref._typeId = ComponentTypes::IdOf(typeid(ref));
    ref._callbacks = callbacks;
    _components.push_back(std::move(component));
    _ownCallbacks |= callbacks;
    NoteTreeCallbacks(callbacks);
    if (_live && ActiveInHierarchy()) {
        RunComponentEnable(ref);
    }
    return ref;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!_parent) {
        return _scene->ReleaseRoot(*this);
    }
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& child) { return child.get() == this; });
    // Ownership is moved out before the erase; erasing first would delete this object. The caller
    // must keep the returned pointer alive.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    if (child->_scene != _scene) {
        child->MoveToScene(*_scene);
    }
    NoteTreeCallbacks(child->_treeCallbacks);
    _children.push_back(std::move(child));
}

// Climbs until an ancestor already has every bit, which is enough because the ancestors above it
// then have them too. Adding 5 to a mask of 1 gives 5 and goes on; at a mask of 7 it stops.
void GameObject::NoteTreeCallbacks(FrameCallbacks::Mask callbacks) {
    for (GameObject* object = this;
         object && (object->_treeCallbacks | callbacks) != object->_treeCallbacks;
         object = object->_parent) {
        object->_treeCallbacks |= callbacks;
    }
}

void GameObject::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) {
        child->MoveToScene(scene);
    }
}

void GameObject::MakeLive() {
    _live = true;
    for (auto& child : _children) {
        child->MakeLive();
    }
}

void GameObject::RunActivation() {
    // Index loops: callbacks may add components or children, which then take part too.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        RunComponentEnable(*_components[i]);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_activeSelf) {
            _children[i]->RunActivation();
        }
    }
}

void GameObject::RunDeactivation() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        RunComponentDisable(*_components[i]);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_activeSelf) {
            _children[i]->RunDeactivation();
        }
    }
}

void GameObject::RunComponentEnable(Component& component) {
    if (component._destroyPending || _destroyPending) {
        return;
    }
    if (!component._awoken) {
        component._awoken = true;
        component.Awake();
    }
    // Awake may have destroyed, disabled or deactivated it.
    if (component._destroyPending || _destroyPending || !component._enabled ||
        component._enableRun || !ActiveInHierarchy()) {
        return;
    }
    // Set before OnEnable, so a callback that deactivates the object finds the flag and gets its
    // matching OnDisable.
    component._enableRun = true;
    g_startsDue += component._started ? 0 : 1;
    component.OnEnable();
}

void GameObject::RunComponentDisable(Component& component) {
    if (!component._enableRun) {
        return;
    }
    component._enableRun = false;
    g_startsDue -= component._started ? 0 : 1;
    component.OnDisable();
}

void GameObject::RunDestroyCallbacks() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._awoken && component.IsAlive()) {
            // Marked before the callback, so nothing OnDestroy does can enable the component
            // again. One that never ran Awake gets no OnDestroy.
            component._destroyPending = true;
            component.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RunDestroyCallbacks();
    }
}

void GameObject::EndLifetimes() {
    for (auto& component : _components) {
        component->_lifetime.End();
    }
    for (auto& child : _children) {
        child->EndLifetimes();
    }
    _lifetime.End();
}

void GameObject::RemoveDestroyedComponents() {
    std::erase_if(_components, [](const auto& component) { return !component->IsAlive(); });
    // A mask cannot drop one component's bits, since another may share them, so it is rebuilt from
    // those left. The tree masks keep their old bits.
    _ownCallbacks = 0;
    for (const auto& component : _components) {
        _ownCallbacks |= component->_callbacks;
    }
}

}  // namespace Quillbarrow::Engine
