#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleBurst.h"
#include "Engine/Render/ParticleSettings.h"
#include "Engine/Ui/Graphic.h"

namespace Quillbarrow::Engine {

// A UI particle emitter whose particles burst out of an emission anchor and are then drawn to
// an attractor target, arriving as their lifetime ends. Distances are screen pixels. Anchor and
// target are held weakly: one that is destroyed is simply no longer followed.
class UiParticleEmitter : public Graphic {
public:
    UiParticleEmitter();

    [[nodiscard]] ParticleSettings& Settings() { return _settings; }
    // Bursts come from this object's position (its own when unset).
    void SetEmissionAnchor(GameObject* anchor) { _anchor = anchor; }
    // Particles fly to this object's position; without a target they just drift.
    void SetAttractorTarget(GameObject* target) { _target = target; }
    // Fraction of the lifetime after which the pull of the target sets in.
    void SetAttractionDelay(float fraction) { _attractionDelay = fraction; }

    void Play();
    void Stop() { _burst.Clear(); }
    [[nodiscard]] bool IsPlaying() const { return _burst.IsAlive(); }
    [[nodiscard]] std::size_t ParticleCount() const { return _burst.Particles().size(); }
    // Where the particle is drawn: its free flight blended toward the target.
    [[nodiscard]] Float2 DrawnPosition(const Particle& particle) const;
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _burst.Particles(); }

    void AppendDraws(DrawList& list, float alpha, float screenHeight) const override;

protected:
    void LateUpdate() override;
    void OnDisable() override { _burst.Clear(); }

private:
    ParticleSettings _settings;
    ParticleBurst _burst;
    Ref<GameObject> _anchor;
    Ref<GameObject> _target;
    float _attractionDelay = 0.2f;
};

}  // namespace Quillbarrow::Engine
