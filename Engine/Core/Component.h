#pragma once

#include <cstdint>

#include "Engine/Core/FrameCallbacks.h"
#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::Engine {

class GameObject;
class Transform;

// Base of every scene component. Callbacks follow the lifecycle: Awake once at creation, OnEnable
// and OnDisable as the component becomes active and enabled or stops being so, Start at the first
// frame it is active and enabled, then Update, LateUpdate and OnGUI every frame, OnDestroy last.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& Owner() const { return *_owner; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Ends when the component is destroyed; flows and tweens it starts are bound to it.
    [[nodiscard]] LifetimeToken Lifetime() const { return _lifetime.Token(); }
    [[nodiscard]] bool IsAlive() const { return _lifetime.IsAlive(); }
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    // This component as a T, or null (dynamic_cast's answer, remembered per class).
    template <class T>
    [[nodiscard]] T* As();

    // Removes this component at the end of the current frame stage.
    void Destroy();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend struct FrameCallbacks;

    GameObject* _owner = nullptr;
    std::uint32_t _typeId = 0;  // of the most-derived class, set when attached
    FrameCallbacks::Mask _callbacks = FrameCallbacks::All;  // its class's overrides
    Engine::Lifetime _lifetime;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableRun = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyPending = false;
};

}  // namespace Quillbarrow::Engine

// Member templates that need the full GameObject are defined there.
#include "Engine/Core/GameObject.h"
