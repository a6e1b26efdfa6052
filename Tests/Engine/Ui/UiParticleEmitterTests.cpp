/*
 * Checks that a UI particle emitter carries its particles from an anchor rectangle to an attractor
 * target, and that it keeps running when both objects are destroyed in mid-flight. SetUp builds
 * one canvas with the two rectangles and the emitter; each test then calls Play, steps frames and
 * reads the emitter's state between the steps.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/UiParticleEmitter.h"
#include "Tests/Engine/Ui/UiFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class UiParticleEmitterTest : public UiFixture {
protected:
    void SetUp() override {
        LoadScene("Flight", [&](Scene& scene) {
            GameObject& canvas = AddCanvas(scene);
            anchor = &AddRect(canvas, "Anchor", {100, 200}, {10, 10}, {0, 0});
            target = &AddRect(canvas, "Coin icon", {-40, -40}, {50, 50}, {1, 1});
            emitter =
                &AddRect(canvas, "Flight", {0, 0}, {10, 10}).AddComponent<UiParticleEmitter>();
            // Without jitter the particles share one lifetime, so the test can expect them still
            // in flight after 59 frames and gone after 61.
            emitter->Settings().lifetimeJitter = 0.0f;
            emitter->SetEmissionAnchor(anchor);
            emitter->SetAttractorTarget(target);
        });
    }

    GameObject* anchor = nullptr;
    GameObject* target = nullptr;
    UiParticleEmitter* emitter = nullptr;
};

TEST_F(UiParticleEmitterTest, ParticlesLeaveTheAnchorAndArriveAtTheTarget) {
    emitter->Play();
    ASSERT_TRUE(emitter->IsPlaying());
    for (const Particle& particle : emitter->Particles()) {
        EXPECT_EQ(emitter->DrawnPosition(particle), Float2(100, 200));
    }
    Frames(59);
    ASSERT_TRUE(emitter->IsPlaying());
    for (const Particle& particle : emitter->Particles()) {
        const Float2 drawn = emitter->DrawnPosition(particle);
        // The target sits 40 in from the canvas's far corner: 540 - 40 = 500 and 960 - 40 = 920.
        EXPECT_NEAR(drawn.x, 500.0f, 2.0f);
        EXPECT_NEAR(drawn.y, 920.0f, 2.0f);
    }
    EXPECT_EQ(Backend().Sprites().size(), emitter->ParticleCount());
    Frames(2);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(UiParticleEmitterTest, ALostTargetLeavesTheParticlesDriftingAndNothingBreaks) {
    emitter->Play();
    Frames(10);
    target->Destroy();
    anchor->Destroy();
    Frames(20);
    EXPECT_TRUE(emitter->IsPlaying());
    emitter->Play();  // the lost anchor means the emitter's own position
    Frames(62);
    EXPECT_FALSE(emitter->IsPlaying());
}

}  // namespace
}  // namespace Quillbarrow::Tests
