#pragma once

#include <deque>
#include <string>
#include <unordered_set>

#include "Engine/Async/Async.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/DataAccessLayers/IPoolDal.h"

namespace Quillbarrow::DataAccessLayers {

// A first-in first-out queue of inactive objects, all made from one template under one parent,
// where they stay for their whole life. An object handed back while it already waits in the
// queue is ignored, so it is never lent twice at once. Each object lent is injected again by
// the active scene's context before it is enabled (see Engine::SceneContext).
template <Abstracts::DataAccessLayers::PooledComponent T>
class BasePoolDal : public virtual Abstracts::DataAccessLayers::IPoolDal<T> {
public:
    static constexpr int GrowStep = 5;

    BasePoolDal(Engine::ComponentTemplate<T> objectTemplate, int poolSize,
                Engine::GameObject& transform)
        : _template(std::move(objectTemplate)), _poolSize(poolSize), _transform(&transform) {}

    void GrowPool(int size) override {
        for (int i = 0; i < size; ++i) {
            MakeOne();
        }
    }

    void GrowPoolAsync(int size) override {
        if (size > 0 && _transform) {
            Engine::Forget(
                GrowOneAFrame(size).BindTo(_lifetime.Token()).BindTo(_transform->Lifetime()),
                "GrowPoolAsync");
        }
    }

    void Despawn(T& poolObject) override {
        if (_queued.contains(&poolObject)) {
            Engine::Log::Warning(
                "\"" + poolObject.Owner().Name() +
                "\" was returned to its pool twice; the second return is ignored.");
            return;
        }
        poolObject.Owner().SetActive(false);
        Enqueue(poolObject);
    }

    T* Spawn() override {
        DropDead();
        if (_pool.empty()) {
            GrowPool(GrowStep);
        }
        if (_pool.empty()) {
            return nullptr;  // the parent is gone: nothing can be made any more
        }
        T& object = *_pool.front();
        _pool.pop_front();
        _queued.erase(&object);
        // It may have been made during an earlier scene: it takes this one's services first.
        object.Owner().GetScene().InjectObject(object.Owner());
        object.Owner().SetActive(true);
        return &object;
    }

    [[nodiscard]] int PoolSize() const override { return _poolSize; }
    // Objects waiting in the queue.
    [[nodiscard]] int Count() const { return static_cast<int>(_pool.size()); }

private:
    Engine::Task<> GrowOneAFrame(int size) {
        for (int made = 0; made < size; ++made) {
            if (made > 0) {
                co_await Engine::NextFrame();
            }
            MakeOne();
        }
    }

    void MakeOne() {
        if (!_transform) {
            return;
        }
        T& object = Engine::Instantiate(_template, *_transform);
        object.Owner().SetActive(false);
        Enqueue(object);
    }

    void Enqueue(T& object) {
        _pool.emplace_back(&object);
        _queued.insert(&object);
    }

    // Objects destroyed while waiting (their parent went first) are forgotten.
    void DropDead() {
        while (!_pool.empty() && !_pool.front()) {
            _queued.erase(_pool.front().Address());
            _pool.pop_front();
        }
    }

    Engine::ComponentTemplate<T> _template;
    std::deque<Engine::Ref<T>> _pool;
    int _poolSize;
    Engine::Ref<Engine::GameObject> _transform;
    std::unordered_set<const T*> _queued;
    Engine::Lifetime _lifetime;  // ends the filling flow with the pool
};

}  // namespace Quillbarrow::DataAccessLayers
