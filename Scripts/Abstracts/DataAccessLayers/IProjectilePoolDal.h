#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IPoolDal.h"

namespace Quillbarrow::Abstracts::DataAccessLayers {

// A pool of projectile views.
template <PooledComponent T>
class IProjectilePoolDal : public virtual IPoolDal<T> {};

}  // namespace Quillbarrow::Abstracts::DataAccessLayers
