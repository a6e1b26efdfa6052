#pragma once

#include "Engine/Render/ParticleBurst.h"
#include "Engine/Render/ParticleSettings.h"
#include "Engine/Render/Renderer.h"

namespace Quillbarrow::Engine {

// A one-shot world-space particle emitter: Play sends out one burst from the object's position;
// the particles live out their lifetime in the world even if the object moves on.
class ParticleEmitter : public Renderer {
public:
    ParticleEmitter();

    [[nodiscard]] ParticleSettings& Settings() { return _settings; }
    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }

    // Emits a burst; with children, the emitters below this object burst too.
    void Play(bool withChildren = true);
    // Removes every live particle.
    void Stop(bool withChildren = true);
    [[nodiscard]] bool IsPlaying() const { return _burst.IsAlive(); }
    // When set, the object is destroyed once a burst it sent out has faded: an emitter left in
    // the scene by an object that goes first.
    void SetDestroyOwnerWhenDone(bool value) { _destroyOwnerWhenDone = value; }
    [[nodiscard]] std::size_t ParticleCount() const { return _burst.Particles().size(); }

    void AppendDraws(const CameraView& view, DrawList& list) const override;

protected:
    void LateUpdate() override;
    void OnDisable() override { _burst.Clear(); }

private:
    ParticleSettings _settings;
    ParticleBurst _burst;
    bool _destroyOwnerWhenDone = false;
    bool _emitted = false;
};

}  // namespace Quillbarrow::Engine
