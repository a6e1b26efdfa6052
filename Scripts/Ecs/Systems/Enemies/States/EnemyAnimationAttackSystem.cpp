/*
 * Delays the damage of a strike until its wind-up has run. EnemyAttackSystem sets CanAttack and
 * RandomDamage; this update counts CurrentDuration up to MaxDuration, gathers the damage that is
 * due and then adds it to the wall's TakeDamageBuffer.
 */
#include "Scripts/Ecs/Systems/Enemies/States/EnemyAnimationAttackSystem.h"

#include "Scripts/Ecs/Components/Enemies/EnemyAnimationAttackData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Enemies::States {

using Components::Enemies::EnemyAnimationAttackData;
using Components::Generals::TakeDamageBuffer;
using Components::Players::PlayerTag;

void EnemyAnimationAttackSystem::OnCreate() {
    RequireForUpdate<PlayerTag>();
    _windUps = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<EnemyAnimationAttackData>());
    _wall = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<PlayerTag, TakeDamageBuffer>());
    _takeDamageList.reserve(InitialListCapacity);
}

void EnemyAnimationAttackSystem::OnUpdate() {
    Engine::Ecs::Entity wall;
    // Checked before a timer moves, so no hit is used up without a buffer to take it.
    if (!_wall.TryGetSingletonEntity(wall)) {
        return;
    }
    const float deltaTime = DeltaTime();
    _takeDamageList.clear();
    _windUps.ForEach<EnemyAnimationAttackData>(
        [&](Engine::Ecs::Entity, EnemyAnimationAttackData& windUp) {
            if (!windUp.CanAttack) {
                return;
            }
            windUp.CurrentDuration += deltaTime;
            // With a MaxDuration of 0.5 and steps of 0.2 the hit lands on the third update, at
            // 0.6; a MaxDuration of 0 lands on the first.
            if (windUp.CurrentDuration < windUp.MaxDuration) {
                return;
            }
            // Resetting both makes the hit land once and lets the next wind-up start from zero.
            windUp.CurrentDuration = 0.0f;
            windUp.CanAttack = false;
            _takeDamageList.push_back(windUp.RandomDamage);
        });
    if (_takeDamageList.empty()) {
        return;
    }
    const Engine::Ecs::DynamicBuffer<TakeDamageBuffer> hits =
        Entities().GetBuffer<TakeDamageBuffer>(wall);
    for (const float damage : _takeDamageList) {
        hits.Add(TakeDamageBuffer{damage});
    }
}

}  // namespace Quillbarrow::Systems::Enemies::States
