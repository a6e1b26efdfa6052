#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/RuntimeAnimatorController.h"
#include "Engine/Math/Color.h"
#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Models/EnemyStats.h"

namespace Quillbarrow::Models {

// One enemy kind at one colour: its numbers, its kill reward, its animation set and the tint that
// colours the kind's sprites.
class EnemyModel {
public:
    Enums::ColorName ColorName = Enums::ColorName::None;
    EnemyStats Stats;
    int InGameCoin = 0;
    std::string AnimatorOverridePath;  // content path, for messages
    std::shared_ptr<const Engine::RuntimeAnimatorController> AnimatorOverride;
    Engine::Color Tint = Engine::Color::White();
};

}  // namespace Quillbarrow::Models
