/*
 * Ties a particle burst to a scene object. Play emits at the object's current position, LateUpdate
 * advances the particles by the frame's time, and AppendDraws turns each one into a sprite draw in
 * target pixels. Particles keep world positions, so moving the object does not carry them along.
 */
#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

namespace {
// Each emitter gets a different seed that depends on construction order, so looks repeat between
// runs only if emitters are created in the same order.
std::uint32_t NextSeed() {
    static std::uint32_t counter = 0;
    return 0x2545F491u * ++counter;
}
}  // namespace

ParticleEmitter::ParticleEmitter() : _burst(NextSeed()) {}

void ParticleEmitter::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleEmitter* emitter : Owner().GetComponentsInChildren<ParticleEmitter>(false)) {
            // Passing false keeps an emitter from walking its own children, which would make
            // nested emitters burst more than once.
            emitter->Play(false);
        }
        return;
    }
    if (IsActiveAndEnabled()) {
        _burst.Emit(_settings, GetTransform().Position().Xy());
        _emitted = true;
    }
}

void ParticleEmitter::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleEmitter* emitter : Owner().GetComponentsInChildren<ParticleEmitter>(true)) {
            emitter->Stop(false);
        }
        return;
    }
    _burst.Clear();
}

void ParticleEmitter::LateUpdate() {
    _burst.Step(_settings, Runtime::Current().GetTime().DeltaTime());
    // The _emitted flag keeps an emitter that has not played yet from destroying its owner on its
    // first update. After a burst, Stop empties the set as well, so the owner then goes at the
    // next LateUpdate.
    if (_destroyOwnerWhenDone && _emitted && !_burst.IsAlive()) {
        Owner().Destroy();
    }
}

void ParticleEmitter::AppendDraws(const CameraView& view, DrawList& list) const {
    const float ppu = view.PixelsPerUnit();
    for (const Particle& particle : _burst.Particles()) {
        SpriteDraw draw;
        draw.sprite = _settings.sprite.Id();
        draw.center = view.WorldToTarget(particle.position);
        const float size = ParticleBurst::SizeAt(_settings, particle) * ppu;
        draw.size = {size, size};
        draw.color = ParticleBurst::ColorAt(_settings, particle);
        list.commands.emplace_back(draw);
    }
}

}  // namespace Quillbarrow::Engine
