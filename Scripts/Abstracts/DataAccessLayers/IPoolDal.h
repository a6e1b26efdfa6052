#pragma once

#include <concepts>

#include "Engine/Core/Component.h"
#include "Scripts/Abstracts/DataAccessLayers/IPoolObject.h"

namespace Quillbarrow::Abstracts::DataAccessLayers {

template <class T>
concept PooledComponent =
    std::derived_from<T, Engine::Component> && std::derived_from<T, IPoolObject>;

// A queue of inactive objects made from one template.
template <PooledComponent T>
class IPoolDal {
public:
    virtual ~IPoolDal() = default;

    // Makes size objects at once.
    virtual void GrowPool(int size) = 0;
    // Makes one object now and one more at every following frame until size are made.
    virtual void GrowPoolAsync(int size) = 0;
    // Deactivates the object and queues it again.
    virtual void Despawn(T& poolObject) = 0;
    // Activates and lends the object at the head of the queue, growing by 5 when it is empty;
    // null only once the pool's parent is gone.
    virtual T* Spawn() = 0;
    [[nodiscard]] virtual int PoolSize() const = 0;
};

}  // namespace Quillbarrow::Abstracts::DataAccessLayers
