#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/RuntimeModule.h"
#include "Engine/Ecs/ComponentSystemGroup.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/SystemBase.h"
#include "Engine/Ecs/SystemRegistration.h"

namespace Quillbarrow::Engine::Ecs {

// The entities and the systems that run over them. The application's default world is a
// runtime module: it outlives every scene and updates once a frame at FrameStage::World, in
// three groups: initialization, simulation (with the transform update point inside it) and
// presentation.
//
// Systems are added first, then the world starts (explicitly or at its first update): every
// system is created in registration order, each group's order is resolved, once, and the systems
// whose update condition holds start running.
class World final : public RuntimeModule {
public:
    explicit World(std::string name = "Default World");
    ~World() override;

    // The runtime's default world; throws when the runtime has none.
    [[nodiscard]] static World& Default();
    [[nodiscard]] static World* FindDefault();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] EntityManager& Entities() { return _entities; }
    [[nodiscard]] float DeltaTime() const { return _deltaTime; }
    [[nodiscard]] bool IsStarted() const { return _started; }

    template <class T, class... Args>
    SystemRegistration AddSystem(Args&&... args);
    template <class T>
    [[nodiscard]] T* GetExistingSystem() const;
    // For diagnostics and tests: the system of that short type name, or null.
    [[nodiscard]] const SystemBase* FindSystemByName(std::string_view name) const;

    // Creates the systems and resolves the order. Returns false when a group's order has a cycle.
    bool Start();
    void Update(float deltaTime);
    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::World}; }
    void Tick(FrameStage stage) override;

    // The resolved order, one line per group or system, nested groups indented.
    [[nodiscard]] std::vector<std::string> DescribeOrder() const;
    template <class TGroup>
    [[nodiscard]] std::vector<std::string> OrderOf() const {
        return GetExistingSystem<TGroup>()->MemberNames();
    }

private:
    struct Entry {
        std::unique_ptr<SystemBase> system;
        std::type_index type;
        SystemPlacement placement;
    };

    SystemRegistration Register(std::unique_ptr<SystemBase> system, std::type_index type,
                                const std::string& name);
    ComponentSystemGroup& GroupOf(const Entry& entry) const;
    void Describe(const ComponentSystemGroup& group, int depth,
                  std::vector<std::string>& lines) const;

    std::string _name;
    EntityManager _entities;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<std::type_index, SystemBase*> _byType;
    std::vector<ComponentSystemGroup*> _roots;
    float _deltaTime = 0.0f;
    bool _started = false;
};

template <class T, class... Args>
SystemRegistration World::AddSystem(Args&&... args) {
    static_assert(std::is_base_of_v<SystemBase, T>);
    if (_started) {
        throw std::logic_error("systems are added before the world starts");
    }
    return Register(std::make_unique<T>(std::forward<Args>(args)...), typeid(T),
                    ComponentTypes::ShortName(typeid(T)));
}

template <class T>
T* World::GetExistingSystem() const {
    auto it = _byType.find(typeid(T));
    return it == _byType.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace Quillbarrow::Engine::Ecs
