/*
 * Spawns, moves and expires the particles of one-shot bursts. Emit adds to whatever is still
 * alive, and Step advances the whole set with the settings it is given, so a changed gravity also
 * bends particles already in flight. Size and colour are worked out from progress when asked for,
 * not stored.
 */
#include "Engine/Render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillbarrow::Engine {

void ParticleBurst::Emit(const ParticleSettings& settings, Float2 origin) {
    for (int i = 0; i < settings.count; ++i) {
        // Half the spread falls on either side of the direction: direction 90 with spread 60 gives
        // angles from 60 to 120 degrees.
        const float degrees = settings.direction + _random.Range(-0.5f, 0.5f) *
                                                       std::clamp(settings.spread, 0.0f, 360.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed = _random.Range(settings.speedMin, settings.speedMax);
        Particle particle;
        particle.position = origin;
        particle.origin = origin;
        particle.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        // A lifetime of 0.6 with jitter 0.2 gives 0.48 to 0.72 seconds. The floor keeps it
        // positive when the jitter is above 1.
        particle.lifetime =
            std::max(0.01f, settings.lifetime *
                                (1.0f + _random.Range(-1.0f, 1.0f) * settings.lifetimeJitter));
        _particles.push_back(particle);
    }
}

void ParticleBurst::Step(const ParticleSettings& settings, float deltaSeconds) {
    for (Particle& particle : _particles) {
        particle.age += deltaSeconds;
        // Velocity changes before position, so gravity already counts in the same step.
        particle.velocity.y += settings.gravity * deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleBurst::SizeAt(const ParticleSettings& settings, const Particle& particle) {
    const float t = std::clamp(particle.Progress(), 0.0f, 1.0f);
    return settings.startSize + (settings.endSize - settings.startSize) * t;
}

Color ParticleBurst::ColorAt(const ParticleSettings& settings, const Particle& particle) {
    return Lerp(settings.startColor, settings.endColor,
                std::clamp(particle.Progress(), 0.0f, 1.0f));
}

}  // namespace Quillbarrow::Engine
