#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Concretes/DataAccessLayers/BasePoolDal.h"

namespace Quillbarrow::Managers {

// The one pool manager of T for the whole run: the first made becomes Instance and survives
// scene loads; any later one destroys its own object at once.
template <Abstracts::DataAccessLayers::PooledComponent T>
class BasePoolManager : public Engine::Component, public Engine::IInjectable {
public:
    // The runtime's scene manager, which outlives the scene that injected it.
    void Constructor(Engine::SceneManager& scenes) { _scenes = &scenes; }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &BasePoolManager::Constructor);
    }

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
        if (!_scenes) {
            Engine::Log::Error("The pool manager on \"" + Owner().Name() +
                               "\" was not given its services; its scene needs a scene context.");
            return;
        }
        _instance = this;
        _scenes->DontDestroyOnLoad(Owner());
    }

    void SetPoolDictionary(PoolMap pools) { _poolDictionary = std::move(pools); }

private:
    static inline Engine::Ref<BasePoolManager> _instance;
    Engine::SceneManager* _scenes = nullptr;
    PoolMap _poolDictionary;
};

}  // namespace Quillbarrow::Managers
