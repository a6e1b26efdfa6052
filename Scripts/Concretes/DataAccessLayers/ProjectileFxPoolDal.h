/*
 * Gives BasePoolDal's queue the IProjectileFxPoolDal interface and adds no behaviour; the
 * inherited constructor takes the template, pool size and parent object.
 */
#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IProjectileFxPoolDal.h"
#include "Scripts/Concretes/DataAccessLayers/BasePoolDal.h"

namespace Quillbarrow::DataAccessLayers {

template <Abstracts::DataAccessLayers::PooledComponent T>
class ProjectileFxPoolDal final : public BasePoolDal<T>,
                                  public Abstracts::DataAccessLayers::IProjectileFxPoolDal<T> {
public:
    using BasePoolDal<T>::BasePoolDal;
};

}  // namespace Quillbarrow::DataAccessLayers
