#include "Scripts/Concretes/Controllers/SoldierFxController.h"

#include "Engine/Async/Async.h"
#include "Scripts/Concretes/Managers/ParticleManager.h"

namespace Quillbarrow::Controllers {

void SoldierFxController::Awake() {
    _transform = &GetTransform();
    _particleSystem = GetComponentInChildren<Engine::ParticleEmitter>(true);
}

void SoldierFxController::SetManager(Managers::ParticleManager& particleManager) {
    _particleManager = &particleManager;
}

void SoldierFxController::SetPositionAndPlay(Engine::Float3 position) {
    Engine::Forget(PlayAsync(position), "SetPositionAndPlay");
}

// Bound to this effect, which the pools keep for the whole run; the return goes through the pool
// registry, since the spawning manager may be gone with its scene by then.
Engine::Task<> SoldierFxController::PlayAsync(Engine::Float3 position) {
    _transform->SetPosition(position);
    if (_particleSystem) {
        _particleSystem->Play();
    }
    if (Managers::ParticleManager* manager = _particleManager.Get()) {
        manager->SoundService().Play(_soundName);
    }
    co_await Engine::Delay(LifetimeMilliseconds);
    Managers::ParticleManager::SetAndDestroyProjectileFx(*this);
}

}  // namespace Quillbarrow::Controllers
