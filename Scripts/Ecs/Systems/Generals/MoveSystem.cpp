#include "Scripts/Ecs/Systems/Generals/MoveSystem.h"

#include <cmath>
#include <cstdint>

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

namespace {

void Step(LocalTransform& transform, Engine::Float3 destination, float distance) {
    const Engine::Float3 v = destination - transform.Position;
    const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
    // Zero (on the destination) or not finite: no direction, so no step rather than NaN.
    if (!(squared > 0.0f) || !std::isfinite(squared)) {
        return;
    }
    const float inverseLength = 1.0f / std::sqrt(squared);
    transform.Position += v * inverseLength * distance;
}

// One block of rows, out of line so that its loop has every register to itself.
[[gnu::noinline]] void MoveBlock(std::size_t count, const std::uint8_t* passes,
                                 LocalTransform* transforms, const DestinationData* destinations,
                                 const MoveData* moves, float deltaTime) {
    for (std::size_t i = 0; i < count; ++i) {
        if (passes[i] != 0) {
            Step(transforms[i], destinations[i].Destination, moves[i].MoveSpeed * deltaTime);
        }
    }
}

}  // namespace

void MoveSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    // By blocks: the enabled bits are read a column at a time, not row by row.
    _movers.ForEachBlock<LocalTransform, DestinationData, MoveData>(
        [deltaTime](std::size_t count, const std::uint8_t* passes, LocalTransform* transforms,
                    const DestinationData* destinations, const MoveData* moves) {
            MoveBlock(count, passes, transforms, destinations, moves, deltaTime);
        });
}

}  // namespace Quillbarrow::Systems::Generals
