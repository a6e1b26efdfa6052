/*
 * Gives BasePoolDal's queue the IEnemyPoolDal interface and adds no behaviour; the inherited
 * constructor takes the template, pool size and parent object.
 */
#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IEnemyPoolDal.h"
#include "Scripts/Concretes/DataAccessLayers/BasePoolDal.h"

namespace Quillbarrow::DataAccessLayers {

template <Abstracts::DataAccessLayers::PooledComponent T>
class EnemyPoolDal final : public BasePoolDal<T>,
                           public Abstracts::DataAccessLayers::IEnemyPoolDal<T> {
public:
    using BasePoolDal<T>::BasePoolDal;
};

}  // namespace Quillbarrow::DataAccessLayers
