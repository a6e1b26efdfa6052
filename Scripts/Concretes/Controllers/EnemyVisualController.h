#pragma once

#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"

namespace Quillbarrow::Controllers {

// The pooled view of one enemy.
class EnemyVisualController : public DataAccessLayers::PoolObject {};

}  // namespace Quillbarrow::Controllers
