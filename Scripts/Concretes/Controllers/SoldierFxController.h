#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Float3.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"
#include "Scripts/Concretes/Enums/SoundName.h"

namespace Quillbarrow::Managers {
class ParticleManager;
}

namespace Quillbarrow::Controllers {

// The pooled hit effect of a projectile: a burst of particles and a sound, then, a second later,
// back to its pool.
class SoldierFxController : public DataAccessLayers::PoolObject {
public:
    static constexpr int LifetimeMilliseconds = 1000;

    explicit SoldierFxController(Enums::SoundName soundName = Enums::SoundName::None)
        : _soundName(soundName) {}

    void SetManager(Managers::ParticleManager& particleManager);
    // Authored: the sound played on every use.
    void SetSoundName(Enums::SoundName soundName) { _soundName = soundName; }
    // Moves, bursts and sounds before it returns; the return to the pool follows later.
    void SetPositionAndPlay(Engine::Float3 position);

    [[nodiscard]] Enums::SoundName SoundName() const { return _soundName; }

protected:
    void Awake() override;

private:
    Engine::Task<> PlayAsync(Engine::Float3 position);

    Enums::SoundName _soundName;
    Engine::Transform* _transform = nullptr;               // this object's own
    Engine::Ref<Engine::ParticleEmitter> _particleSystem;  // on this object or a child
    // The manager that spawned it; it may die with its scene while the effect still plays.
    Engine::Ref<Managers::ParticleManager> _particleManager;
};

}  // namespace Quillbarrow::Controllers
