/*
 * Checks a particle emitter's bursts: how long they live, how playing and stopping spread to child
 * objects, and that particles keep their place when the emitter moves. Frames are stepped by hand,
 * so lifetimes can be counted in frames.
 */
#include <gtest/gtest.h>

#include "Engine/Render/ParticleEmitter.h"
#include "Tests/Engine/Render/RenderFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class ParticleEmitterTest : public RenderFixture {
protected:
    ParticleEmitter& AddEmitter(GameObject& object, int count) {
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.Settings().count = count;
        emitter.Settings().lifetime = 0.5f;
        // Without jitter all particles of a burst live exactly half a second, which the frame
        // counts below rely on.
        emitter.Settings().lifetimeJitter = 0.0f;
        emitter.Settings().gravity = 0.0f;
        return emitter;
    }
};

TEST_F(ParticleEmitterTest, ABurstLivesOutItsLifetimeOnGameTimeAndIsDrawn) {
    ParticleEmitter* emitter = nullptr;
    LoadScene("Burst", [&](Scene& scene) {
        AddCamera(scene);
        emitter = &AddEmitter(scene.CreateObject("Sparks"), 12);
    });
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->Play();
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(emitter->ParticleCount(), 12u);
    Frames(1);
    EXPECT_EQ(Backend().Sprites().size(), 12u);
    Frames(27);  // 28 steps of 1/60 s: still short of half a second
    EXPECT_TRUE(emitter->IsPlaying());
    // 31 steps make about 0.517 s, past the lifetime of 0.5 s, so the whole burst is gone.
    Frames(3);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_TRUE(Backend().Sprites().empty());
}

TEST_F(ParticleEmitterTest, PlayReachesActiveChildrenAndStopClearsThem) {
    ParticleEmitter* parent = nullptr;
    ParticleEmitter* child = nullptr;
    ParticleEmitter* sleeping = nullptr;
    LoadScene("Tree", [&](Scene& scene) {
        GameObject& root = scene.CreateObject("Root");
        parent = &AddEmitter(root, 3);
        child = &AddEmitter(root.CreateChild("Child"), 4);
        GameObject& off = root.CreateChild("Off");
        sleeping = &AddEmitter(off, 5);
        off.SetActive(false);
    });
    parent->Play();
    EXPECT_EQ(parent->ParticleCount(), 3u);
    EXPECT_EQ(child->ParticleCount(), 4u);
    EXPECT_EQ(sleeping->ParticleCount(), 0u);
    // Playing again adds a burst to the one still alive, 4 + 4 = 8, and doesn't restart it.
    child->Play(false);
    EXPECT_EQ(child->ParticleCount(), 8u);
    // Stopping removes live particles at once, the child's as well, without waiting for their
    // lifetime.
    parent->Stop();
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleEmitterTest, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    ParticleEmitter* emitter = nullptr;
    LoadScene("Move", [&](Scene& scene) {
        AddCamera(scene);
        emitter = &AddEmitter(scene.CreateObject("Sparks"), 1);
        // With no speed, and gravity already off, only the emitter's own move could shift the
        // particle.
        emitter->Settings().speedMin = emitter->Settings().speedMax = 0.0f;
    });
    emitter->Play();
    emitter->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    Frames(1);
    // Still the centre of the target. A particle that followed the emitter by 2 units, at 96
    // pixels each, would be at 462.
    EXPECT_FLOAT_EQ(Backend().Sprites()[0].center.x, 270.0f);
}

}  // namespace
}  // namespace Quillbarrow::Tests
