#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IPoolDal.h"

namespace Quillbarrow::Abstracts::DataAccessLayers {

// A pool of hit effects.
template <PooledComponent T>
class IProjectileFxPoolDal : public virtual IPoolDal<T> {};

}  // namespace Quillbarrow::Abstracts::DataAccessLayers
