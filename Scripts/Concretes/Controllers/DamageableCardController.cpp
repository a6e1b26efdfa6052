/*
 * Turns a pop into a single attack event: it settles the damage, copies the projectile's flight
 * settings and raises the event on the bus, which is this card's only link to whatever carries out
 * the attack.
 */
#include "Scripts/Concretes/Controllers/DamageableCardController.h"

#include "Engine/Async/Async.h"
#include "Engine/Math/RandomSource.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"

namespace Quillbarrow::Controllers {

Engine::Task<> DamageableCardController::HandleOnProcessCompleted() {
    PlayParticles(true);
    float damage = Stats().Damage;
    // The critical chance is in percent, and the strict comparison keeps a chance of 0 from ever
    // scoring a critical hit.
    const float roll = Engine::RandomSource::Value() * 100.0f;
    if (roll < Stats().CriticalHitChanse) {
        damage *= Stats().CriticalDamage;
    }
    const float multiplier = CanIncreaseValue();
    Helpers::Events::PlayerTriggerAttackEvent event;
    event.SpawnPosition = GetTransform().Position();
    // The bonus applies on top of a critical hit: damage 10, doubled to 20, with a multiplier of
    // 0.5 gives 30.
    event.Damage = damage + damage * multiplier;
    // Without soldier or projectile data the event is still raised, with its flight settings at
    // their defaults.
    if (const auto* projectile =
            SoldierDataContainer() ? SoldierDataContainer()->ProjectileData() : nullptr) {
        event.MoveSpeed = projectile->MoveSpeed();
        event.IsFollowTarget = projectile->IsFollowTarget();
        event.IsMoveDirect = projectile->IsMoveDirect();
        event.IsMoveBumerang = projectile->IsMoveBumerang();
        event.ProjectileName = projectile->ProjectileName();
        event.IsMoveForward = projectile->IsMoveForward();
        event.IsOneTarget = projectile->IsOnlyOneTarget();
        event.IsContinueToAttack = projectile->IsContinueToAttack();
        event.IsExplosive = projectile->IsExplosive();
        event.IsOneShot = projectile->IsOneShot();
    }
    Helpers::Events::EventBus<Helpers::Events::PlayerTriggerAttackEvent>::Raise(event);
    if (CardService()) {
        CardService()->SoundService().Play(Enums::SoundName::FireProjectile);
    }
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
