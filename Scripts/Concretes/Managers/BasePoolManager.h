#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Scripts/Concretes/DataAccessLayers/BasePoolDal.h"

namespace Quillbarrow::Managers {

// The one pool manager of T for the whole run: the first made becomes Instance and survives
// scene loads; any later one destroys its own object at once.
template <Abstracts::DataAccessLayers::PooledComponent T>
class BasePoolManager : public Engine::Component {
public:
    struct PoolEntry {
        std::type_index type;
        std::unique_ptr<DataAccessLayers::BasePoolDal<T>> pool;
    };
    // In insertion order.
    using PoolMap = std::vector<PoolEntry>;

    [[nodiscard]] static BasePoolManager* Instance() { return _instance.Get(); }

    [[nodiscard]] const PoolMap& PoolDictionary() const { return _poolDictionary; }
    // The pool of objects of exactly this type; null when there is none.
    [[nodiscard]] DataAccessLayers::BasePoolDal<T>* PoolOf(std::type_index type) const {
        for (const PoolEntry& entry : _poolDictionary) {
            if (entry.type == type) {
                return entry.pool.get();
            }
        }
        return nullptr;
    }
    // Hands an object back to the pool of its exact type.
    void Return(T& poolObject) const {
        if (auto* pool = PoolOf(typeid(poolObject))) {
            pool->Despawn(poolObject);
        }
    }

protected:
    void Awake() override {
        if (_instance && _instance.Get() != this) {
            Owner().Destroy();
            return;
        }
        _instance = this;
        Engine::Runtime::Current().Scenes().DontDestroyOnLoad(Owner());
    }

    void SetPoolDictionary(PoolMap pools) { _poolDictionary = std::move(pools); }

private:
    static inline Engine::Ref<BasePoolManager> _instance;
    PoolMap _poolDictionary;
};

}  // namespace Quillbarrow::Managers
