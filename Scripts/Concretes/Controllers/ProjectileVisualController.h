#pragma once

#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"

namespace Quillbarrow::Controllers {

// The pooled view of one projectile.
class ProjectileVisualController : public DataAccessLayers::PoolObject {};

}  // namespace Quillbarrow::Controllers
