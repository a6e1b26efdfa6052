/*
 * Runs bursts of UI particles and bends their drawn paths toward a target. Play starts a burst,
 * LateUpdate advances it and AppendDraws turns the live particles into sprite draws. The pull is
 * worked out only when a drawn position is asked for, so the stored particles keep their free
 * flight and a moving target is followed without touching them.
 */
#include "Engine/Ui/UiParticleEmitter.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

namespace {
std::uint32_t NextSeed() {
    static std::uint32_t counter = 0;
    // The factor is a multiple of four, so each seed is odd and never zero, and seeds repeat only
    // after 2^30 emitters.
    return 0x68E31DA4u * ++counter + 1u;
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

UiParticleEmitter::UiParticleEmitter() : _burst(NextSeed()) {
    SetRaycastTarget(false);
    _settings.count = 8;
    _settings.lifetime = 1.0f;
    _settings.lifetimeJitter = 0.05f;
    _settings.speedMin = 150.0f;
    _settings.speedMax = 300.0f;
    _settings.gravity = 0.0f;
    _settings.startSize = 28.0f;
    _settings.endSize = 20.0f;
    _settings.endColor = Color::White();
}

void UiParticleEmitter::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const GameObject* anchor = _anchor.Get();
    const Float3 origin = anchor ? anchor->GetTransform().Position() : GetTransform().Position();
    _burst.Emit(_settings, origin.Xy());
}

void UiParticleEmitter::LateUpdate() {
    _burst.Step(_settings, Runtime::Current().GetTime().DeltaTime());
}

Float2 UiParticleEmitter::DrawnPosition(const Particle& particle) const {
    const GameObject* target = _target.Get();
    if (!target) {
        return particle.position;
    }
    // The floor keeps the division below finite when the delay is 1.
    const float span = std::max(0.01f, 1.0f - _attractionDelay);
    // With the default delay of 0.2 the span is 0.8: a particle at progress 0.6 has pull 0.5, and
    // at progress 1 it sits on the target.
    const float pull = SmoothStep((particle.Progress() - _attractionDelay) / span);
    const Float2 goal = target->GetTransform().Position().Xy();
    return particle.position + (goal - particle.position) * pull;
}

void UiParticleEmitter::AppendDraws(DrawList& list, float alpha, float screenHeight) const {
    for (const Particle& particle : _burst.Particles()) {
        const Float2 position = DrawnPosition(particle);
        const Engine::Color color = ParticleBurst::ColorAt(_settings, particle);
        const float size = ParticleBurst::SizeAt(_settings, particle);
        SpriteDraw draw;
        draw.sprite = _settings.sprite.Id();
        // Particle y grows upward and draw y downward: 100 on a screen 720 high becomes 620.
        draw.center = {position.x, screenHeight - position.y};
        draw.size = {size, size};
        draw.color = color.WithAlpha(color.a * alpha) * Color();
        list.commands.emplace_back(draw);
    }
}

}  // namespace Quillbarrow::Engine
