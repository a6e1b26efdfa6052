/*
 * Declares a passive card that receives the ECS world by injection and uses it to reach the wall's
 * health.
 */
#pragma once

#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/Controllers/PassiveCardController.h"

namespace Quillbarrow::Controllers {

// Heals the wall when popped.
class HealthCardController final : public PassiveCardController {
public:
    void Constructor(Engine::Ecs::World& world) { _world = &world; }
    void Inject(Engine::Injector& injector) override {
        // This override replaces the inherited one, so the base's own injection must be called
        // explicitly.
        CardController::Inject(injector);
        injector.Invoke(*this, &HealthCardController::Constructor);
    }

protected:
    Engine::Task<> HandleOnProcessCompleted() override;

private:
    Engine::Ecs::World* _world = nullptr;
};

}  // namespace Quillbarrow::Controllers
