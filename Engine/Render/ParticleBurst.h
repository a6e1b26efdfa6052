#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Render/Particle.h"
#include "Engine/Render/ParticleRandom.h"
#include "Engine/Render/ParticleSettings.h"

namespace Quillbarrow::Engine {

// The particles of one-shot bursts, simulated on game time. Shared by world and UI emitters.
class ParticleBurst {
public:
    explicit ParticleBurst(std::uint32_t seed) : _random(seed) {}

    void Emit(const ParticleSettings& settings, Float2 origin);
    void Clear() { _particles.clear(); }
    // Ages and moves every particle; those past their lifetime are removed.
    void Step(const ParticleSettings& settings, float deltaSeconds);

    [[nodiscard]] bool IsAlive() const { return !_particles.empty(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    [[nodiscard]] std::vector<Particle>& Particles() { return _particles; }

    [[nodiscard]] static float SizeAt(const ParticleSettings& settings, const Particle& particle);
    [[nodiscard]] static Color ColorAt(const ParticleSettings& settings, const Particle& particle);

private:
    std::vector<Particle> _particles;
    ParticleRandom _random;
};

}  // namespace Quillbarrow::Engine
