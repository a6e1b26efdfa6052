#pragma once

#include "Scripts/Concretes/Controllers/SoldierFxController.h"

namespace Quillbarrow::Controllers {

// A distinct pool key; behaves as its base.
class ElfSoldierFxController : public SoldierFxController {};

}  // namespace Quillbarrow::Controllers
