#pragma once

namespace Quillbarrow::Engine {
class Runtime;
}
namespace Quillbarrow::Engine::Ecs {
class World;
}

namespace Quillbarrow::Systems {

// Every game system of the battle world, with its group and order constraints.
class GameSystemSchedule {
public:
    static constexpr int SystemCount = 40;

    // Adds the 40 systems to a world that has not started.
    static void AddTo(Engine::Ecs::World& world);
    // Makes the application's default world, with every game system, as a runtime module.
    static Engine::Ecs::World& CreateDefaultWorld(Engine::Runtime& runtime);
};

}  // namespace Quillbarrow::Systems
