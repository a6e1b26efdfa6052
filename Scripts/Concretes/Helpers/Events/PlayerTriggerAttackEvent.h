#pragma once

#include "Engine/Math/Float3.h"
#include "Scripts/Abstracts/Events/IEvent.h"
#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Helpers::Events {

// A popped soldier or hero card asks the battle world for one projectile.
struct PlayerTriggerAttackEvent : Abstracts::Events::IEvent {
    Engine::Float3 SpawnPosition{};
    float Damage = 0.0f;
    float MoveSpeed = 0.0f;
    bool IsFollowTarget = false;
    bool IsMoveDirect = false;
    bool IsMoveBumerang = false;
    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;
    bool IsMoveForward = false;
    bool IsOneTarget = false;
    bool IsContinueToAttack = false;
    bool IsExplosive = false;
    bool IsOneShot = false;
};

}  // namespace Quillbarrow::Helpers::Events
