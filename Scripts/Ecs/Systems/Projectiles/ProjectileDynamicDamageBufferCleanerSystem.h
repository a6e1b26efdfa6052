#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Concretes/Models/ProjectileDataModel.h"

namespace Quillbarrow::Systems::Projectiles {

// Turns the frame's hit-effect requests of every projectile into effects, one for each distinct
// name and exact position, and empties the requests. Without a particle manager (a world with no
// battle scene) the requests are only emptied.
class ProjectileDynamicDamageBufferCleanerSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Adds the request unless an equal one is in already.
    void Collect(const Models::ProjectileDataModel& model);
    void GrowSlots();

    Engine::Ecs::EntityQuery _projectiles;
    // Distinct requests of this frame, in the order first asked for; empty between frames.
    std::vector<Models::ProjectileDataModel> _models;
    // Open addressing over _models (index, or -1 when free), at most half full; kept between
    // frames so a busy frame allocates only while it grows.
    std::vector<std::int32_t> _slots;
};

}  // namespace Quillbarrow::Systems::Projectiles
