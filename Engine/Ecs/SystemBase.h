#pragma once

#include <string>
#include <vector>

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/EntityCommandBuffer.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/QueryDesc.h"

namespace Quillbarrow::Engine::Ecs {

class World;

// A unit of per-frame work in a world. Lifecycle: OnCreate once when the world starts; then,
// frame by frame, OnStartRunning when its update condition starts to hold, OnUpdate while it
// holds, OnStopRunning when it stops holding; OnStopRunning (if running) and OnDestroy when the
// world ends. A world that starts before its first frame already starts the systems whose
// condition holds, so they listen from the start. The update condition is the list given to
// RequireForUpdate: each type must be on some live entity. Without one the system always runs.
class SystemBase {
public:
    SystemBase() = default;
    virtual ~SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] bool ShouldRun() const;
    // The component types its update condition names, in the order given.
    [[nodiscard]] const std::vector<ComponentTypeId>& RequiredForUpdate() const {
        return _required;
    }

    // Called by the owning group (or the world for a root group).
    void Update();
    // Fires OnStartRunning or OnStopRunning when the update condition changed; returns whether
    // it holds.
    bool RefreshRunning();

protected:
    virtual void OnCreate() {}
    virtual void OnStartRunning() {}
    virtual void OnUpdate() {}
    virtual void OnStopRunning() {}
    virtual void OnDestroy() {}

    [[nodiscard]] World& GetWorld() const { return *_world; }
    [[nodiscard]] EntityManager& Entities() const;
    [[nodiscard]] float DeltaTime() const;
    [[nodiscard]] EntityQuery GetEntityQuery(QueryDesc desc) const;
    // Recorded changes are played back as soon as OnUpdate returns, inside Update.
    [[nodiscard]] EntityCommandBuffer& CommandBuffer() { return *_commands; }

    template <class... T>
    void RequireForUpdate() {
        (_required.push_back(ComponentTypes::Of<T>()), ...);
    }

private:
    friend class World;
    void Attach(World& world, std::string name);
    void Create() { OnCreate(); }
    void Destroy();

    World* _world = nullptr;
    std::string _name;
    std::vector<ComponentTypeId> _required;
    std::unique_ptr<EntityCommandBuffer> _commands;
    bool _running = false;
};

}  // namespace Quillbarrow::Engine::Ecs
