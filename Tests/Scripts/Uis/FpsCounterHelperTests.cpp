/*
 * Runs the frame rate overlay against a headless renderer and checks its smoothed frame time, the
 * text it draws and its life across scene loads. The test clock sets the length of each frame, so
 * the smoothing can be computed by hand. One instance is reached through a static accessor; it
 * moves to the persistent scene, and it needs a scene context to come up at all.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Render/RenderModule.h"
#include "Scripts/Concretes/Helpers/FpsCounterHelper.h"
#include "Tests/Scripts/TestSupport/RuntimeContext.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Helpers::FpsCounterHelper;

class FpsCounterHelperTest : public RuntimeFixture {
protected:
    FpsCounterHelperTest() {
        auto backend = std::make_unique<Engine::HeadlessRenderer>();
        // The render module takes ownership in the next statement, so the raw pointer is taken
        // first. It is valid as long as that module keeps the backend.
        _backend = backend.get();
        Rt().EmplaceModule<Engine::RenderModule>(std::move(backend));
    }

    Engine::HeadlessRenderer* _backend;
};

TEST_F(FpsCounterHelperTest, SteadyTwentyMillisecondsConvergeToItsExactText) {
    // Set before the load, so the load frame is 20 ms long as well.
    Clock().SetStepMilliseconds(20.0);
    LoadScene("Menu", [](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("Parent").CreateChild("Fps").AddComponent<FpsCounterHelper>();
    });
    // Each frame leaves nine tenths of the remaining error. After 300 frames nothing visible is
    // left, and the text reads exactly 20.0 ms, with 1 / 0.020 = 50.
    Frames(300);
    ASSERT_NE(FpsCounterHelper::Instance(), nullptr);
    EXPECT_EQ(FpsCounterHelper::Instance()->Text(), "20.0 ms (50 fps)");

    const Engine::TextDraw* label = _backend->FindText(" ms (");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "20.0 ms (50 fps)");
    EXPECT_EQ(label->fontSize, 48);  // 5 % of 960, rounded down
    EXPECT_EQ(label->color, Engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(label->alignment, Engine::TextAlignment::UpperLeft);
    EXPECT_FLOAT_EQ(label->rect.x, 0.0f);
    EXPECT_FLOAT_EQ(label->rect.y, 0.0f);
    EXPECT_FLOAT_EQ(label->rect.width, 540.0f);
    // 2 % of 960, kept as a fraction, unlike the font size.
    EXPECT_FLOAT_EQ(label->rect.height, 19.2f);
}

TEST_F(FpsCounterHelperTest, SmoothsWithFactorOneTenthAndShowsWholeFramesPerSecond) {
    LoadScene("Menu", [](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("Fps").AddComponent<FpsCounterHelper>();
    });
    FpsCounterHelper& fps = *FpsCounterHelper::Instance();
    // The load frame already ran one update at 1/60 s from zero.
    EXPECT_NEAR(fps.DeltaTime(), 0.1f / 60.0f, 1e-6f);
    Clock().SetStepMilliseconds(30.0);
    const float before = fps.DeltaTime();
    Frames(1);
    // Traced: 0.00167 + (0.030 - 0.00167) * 0.1 gives about 0.0045 s.
    EXPECT_NEAR(fps.DeltaTime(), before + (0.030f - before) * 0.1f, 1e-6f);
    // The search starts at the bracket because the milliseconds before it do have a decimal point.
    EXPECT_EQ(fps.Text().find('.', fps.Text().find('(')), std::string::npos);
}

TEST_F(FpsCounterHelperTest, OneOverlaySurvivesSceneLoadsAndASecondDestroysItself) {
    // Registered before the first load so that it can be loaded by name later, with a second
    // overlay of its own.
    Rt().Scenes().Register({"Game", 1, [](Engine::Scene& s) {
                                AddRuntimeContext(s);
                                s.CreateObject("Fps2").AddComponent<FpsCounterHelper>();
                            }});
    LoadScene("Menu", [](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("Fps").AddComponent<FpsCounterHelper>();
    });
    FpsCounterHelper* first = FpsCounterHelper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().GetScene().Name(), Engine::SceneManager::PersistentSceneName);
    Rt().Scenes().LoadSceneAsync("Game");
    Frames(2);
    EXPECT_EQ(FpsCounterHelper::Instance(), first);
    // The second overlay must be gone from the new scene, and the single text drawn below confirms
    // that the first one alone still draws.
    EXPECT_EQ(Rt().Scenes().ActiveScene()->FindFirst<FpsCounterHelper>(), nullptr);
    EXPECT_EQ(_backend->Texts().size(), 1u);
}

TEST_F(FpsCounterHelperTest, WithoutASceneContextItSaysSoAndDrawsNothing) {
    // Leaves out the runtime context that the other tests add first.
    LoadScene("Menu",
              [](Engine::Scene& s) { s.CreateObject("Fps").AddComponent<FpsCounterHelper>(); });
    Frames(2);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "needs a scene context"));
    EXPECT_EQ(FpsCounterHelper::Instance(), nullptr);
    EXPECT_EQ(_backend->FindText(" ms ("), nullptr);
}

}  // namespace
}  // namespace Quillbarrow::Tests
