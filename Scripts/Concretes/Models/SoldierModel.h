#pragma once

#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Models/SoldierStats.h"

namespace Quillbarrow::Models {

// A card kind's values at one colour, that is at one level.
class SoldierModel {
public:
    Enums::ColorName ColorName = Enums::ColorName::None;
    SoldierStats Stats;
    int Price = 0;  // in-battle coins the shop asks to reach this level
    int Gem = 0;
};

}  // namespace Quillbarrow::Models
