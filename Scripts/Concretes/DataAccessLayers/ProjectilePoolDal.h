/*
 * Gives BasePoolDal's queue the IProjectilePoolDal interface and adds no behaviour; the inherited
 * constructor takes the template, pool size and parent object.
 */
#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IProjectilePoolDal.h"
#include "Scripts/Concretes/DataAccessLayers/BasePoolDal.h"

namespace Quillbarrow::DataAccessLayers {

template <Abstracts::DataAccessLayers::PooledComponent T>
class ProjectilePoolDal final : public BasePoolDal<T>,
                                public Abstracts::DataAccessLayers::IProjectilePoolDal<T> {
public:
    using BasePoolDal<T>::BasePoolDal;
};

}  // namespace Quillbarrow::DataAccessLayers
