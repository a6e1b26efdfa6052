#pragma once

#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"

namespace Quillbarrow::Controllers {

// The pooled hit effect of a projectile.
class SoldierFxController : public DataAccessLayers::PoolObject {};

}  // namespace Quillbarrow::Controllers
