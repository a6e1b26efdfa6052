/*
 * Checks how a drop in the wall's health becomes a camera shake, a colour flash on the wall and a
 * light haptic. The fixture builds a scene with the shake on the camera and the flash on the wall;
 * tests raise PlayerHealthEvent, step frames, and read the camera position, the material's blend
 * and the recorded haptics. Each test reports 100 first, because the first report only gives later
 * ones something to be compared with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Math/Perlin.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Easing.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Concretes/Controllers/CameraShakeController.h"
#include "Scripts/Concretes/Controllers/WallAnimationController.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Controllers::CameraShakeController;
using Controllers::WallAnimationController;
using Engine::Float3;

constexpr Float3 Rest{0.0f, 0.0f, -10.0f};

class WallFeedbackTests : public RuntimeFixture {
protected:
    WallFeedbackTests() {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        // The haptic record is static and outlasts a fixture, so without this Impacts() would also
        // count what earlier tests recorded.
        Engine::Haptics::ClearRecord();
    }

    void Build(CameraShakeController::Authored shake = {}) {
        LoadScene("Game", [this, shake](Engine::Scene& scene) {
            Engine::GameObject& camera = scene.CreateObject("Main Camera");
            camera.GetTransform().SetLocalPosition(Rest);
            _shake = &camera.AddComponent<CameraShakeController>(shake);
            // Called by hand because this scene has no context to inject the clock.
            _shake->Constructor(Rt().GetTime());
            Engine::GameObject& wall = scene.CreateObject("Wall");
            _renderer = &wall.AddComponent<Engine::SpriteRenderer>();
            _flash = &wall.AddComponent<WallAnimationController>();
        });
        // _shake is set inside the builder, so this needs LoadScene to have run the builder before
        // it returns.
        _camera = &_shake->GetTransform();
    }

    static void Health(float value) {
        Helpers::Events::PlayerHealthEvent health;
        health.CurrentHealth = value;
        Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Raise(health);
    }
    static std::size_t Impacts() {
        std::size_t count = 0;
        for (Engine::HapticPreset preset : Engine::Haptics::Recorded()) {
            count += preset == Engine::HapticPreset::LightImpact ? 1 : 0;
        }
        return count;
    }
    // 0 is the wall's own look and 1 the full hit colour.
    float Blend() const {
        return _renderer->Material().GetFloat(WallAnimationController::PROPERTY_NAME);
    }

    CameraShakeController* _shake = nullptr;
    WallAnimationController* _flash = nullptr;
    Engine::SpriteRenderer* _renderer = nullptr;
    Engine::Transform* _camera = nullptr;
};

TEST_F(WallFeedbackTests, OnlyADropOfTheWallsHealthShakesAndFlashes) {
    Build();
    struct Step {
        float health;
        bool drop;
    };
    // The battle's first report, a drop, a heal, a drop, the same value, a drop to 0, a report
    // after 0 (never a drop), and a drop below it.
    const Step steps[] = {{100, false}, {90, true}, {95, false}, {80, true},
                          {80, false},  {0, true},  {-5, false}, {-10, true}};
    // A running total, as the record is not cleared between steps: it goes 0, 1, 1, 2, 2, 3, 3, 4.
    std::size_t impacts = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.health);
        Health(step.health);
        impacts += step.drop ? 1 : 0;
        // Checked before any frame passes, so the haptic and the flash must start inside the raise
        // itself.
        EXPECT_EQ(Impacts(), impacts);
        EXPECT_EQ(_flash->CurrentFlash().IsActive(), step.drop);
        Frames(2);
        EXPECT_EQ(_camera->LocalPosition() != Rest, step.drop) << "a drop moves the camera";
        Frames(60);  // the shake and the flash are over
        EXPECT_EQ(_camera->LocalPosition(), Rest);
        EXPECT_EQ(Blend(), 0.0f);
    }
}

TEST_F(WallFeedbackTests, TheShakeFallsLinearlyAlongPerlinNoiseAndComesToRest) {
    // As the expectation below uses them: 0.5 s long, 0.2 at its widest, and 10 noise units per
    // second.
    Build({0.5f, 0.2f, 10.0f, {}});
    Health(100);
    Health(90);  // the flow takes its first offset at once, inside the handler
    float t = 0.0f;
    int frames = 0;
    while (t < 0.5f) {
        // The amplitude falls from 0.2 at the start to 0 at 0.5 s. At 0.25 s it is 0.1, and a
        // noise value of 0.75 then gives an offset of 0.1 * 2 * 0.25 = 0.05. The two axes read
        // different lines through the noise, so they do not move together.
        const float amplitude = (1.0f - t / 0.5f) * 0.2f;
        const auto n = static_cast<float>(Rt().GetTime().TimeSinceStart()) * 10.0f;
        const Float3 expected =
            Rest + Float3{amplitude * 2.0f * (Engine::Perlin::Noise(n, 0) - 0.5f),
                          amplitude * 2.0f * (Engine::Perlin::Noise(0, n) - 0.5f), 0.0f};
        ASSERT_EQ(_camera->LocalPosition(), expected) << "at " << t << " s";
        ASSERT_LE(std::fabs(_camera->LocalPosition().x - Rest.x), amplitude);
        t += Rt().GetTime().DeltaTime();
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 30) << "0.5 s at 60 fps";
    EXPECT_EQ(_camera->LocalPosition(), Rest);
}

TEST_F(WallFeedbackTests, AShakeOfNoDurationOnlyRestatesTheRestPosition) {
    // The amplitude is still 0.2, so it is the zero duration alone that keeps the camera still.
    Build({0.0f, 0.2f, 10.0f, {}});
    Health(100);
    Health(50);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(_camera->LocalPosition(), Rest);
        Frames(1);
    }
}

TEST_F(WallFeedbackTests, TheFlashRisesToFullHitColourAndBackInOutQuad) {
    Build();
    Health(100);
    Health(70);
    Frames(1);  // the sequence starts playing from the next frame step
    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
        // Sampled before stepping, so seen[0] is the blend after the first playing step and
        // seen[4] the blend after the fifth.
        seen.push_back(Blend());
        Frames(1);
    }
    // 0.15 s up and 0.15 s down: 9 steps each at 60 fps.
    const float upMid = Engine::Easing::Evaluate(Engine::Ease::InOutQuad, 5.0f / 9.0f);
    // InOutQuad at 5/9 is 1 - (2 - 10/9)² / 2, about 0.605.
    EXPECT_NEAR(seen[4], upMid, 0.02f);
    EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 1.0f, 1e-5f);
    EXPECT_EQ(Blend(), 0.0f);

    // A flash that interrupts another starts from the blend reached so far.
    Health(60);
    // Four of the nine rising steps give about 2 * (4/9)² = 0.395, well inside the two bounds
    // asserted below.
    Frames(4);
    const float reached = Blend();
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 1.0f);
    Health(50);
    Frames(1);
    EXPECT_GE(Blend(), reached) << "no jump back to 0";
}

TEST_F(WallFeedbackTests, NeitherFlowOutlivesWhatItAnimates) {
    Build();
    Health(100);
    Health(40);
    Frames(3);
    _renderer->Destroy();  // the wall's renderer and its material go mid-flash
    _shake->Destroy();     // the shake's owner goes mid-shake
    Frames(1);
    EXPECT_EQ(Rt().GetModule<Engine::TweenManager>().ActiveCount(), 0u);
    // The transform is read after its shake component is destroyed, so it has to outlive it. The
    // camera stays at the last offset; nothing moves it back to Rest.
    const Float3 left = _camera->LocalPosition();
    Frames(40);
    EXPECT_EQ(_camera->LocalPosition(), left) << "a dead shake writes no more";
    Health(30);  // a later drop has nothing to flash, and says so by doing nothing
    Frames(20);
    // One for the drop to 40 and one for the drop to 30: the haptic still plays when there is no
    // renderer left to flash.
    EXPECT_EQ(Impacts(), 2u);
}

}  // namespace
}  // namespace Quillbarrow::Tests
