#include "Scripts/Ecs/Systems/Generals/MoveSystem.h"

#include <cmath>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"

namespace Quillbarrow::Systems::Generals {

using Components::Enemies::States::MoveStateTag;
using Components::Generals::DestinationData;
using Components::Generals::MoveData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Engine::Ecs::LocalTransform;

void MoveSystem::OnCreate() {
    _movers = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<LocalTransform, DestinationData, MoveData, MoveStateTag, PlayStateTag>()
            .WithDisabled<PauseStateTag>());
}

void MoveSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    _movers.ForEach<LocalTransform, DestinationData, MoveData>(
        [deltaTime](Engine::Ecs::Entity, LocalTransform& transform,
                    const DestinationData& destination, const MoveData& move) {
            const Engine::Float3 v = destination.Destination - transform.Position;
            const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
            // Zero (on the destination) or not finite: no direction, so no step rather than NaN.
            if (!(squared > 0.0f) || !std::isfinite(squared)) {
                return;
            }
            const float inverseLength = 1.0f / std::sqrt(squared);
            transform.Position += v * inverseLength * (move.MoveSpeed * deltaTime);
        });
}

}  // namespace Quillbarrow::Systems::Generals
