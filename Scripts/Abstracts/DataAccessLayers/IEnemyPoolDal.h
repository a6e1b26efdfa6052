#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IPoolDal.h"

namespace Quillbarrow::Abstracts::DataAccessLayers {

// A pool of enemy views.
template <PooledComponent T>
class IEnemyPoolDal : public virtual IPoolDal<T> {};

}  // namespace Quillbarrow::Abstracts::DataAccessLayers
