/*
 * Runs fades on a canvas group frame by frame and checks its alpha together with the two flags
 * that decide whether it takes clicks. The tween module is added before the scene, and each test
 * sets a starting state, starts a fade and steps up to or past its end. The flags are expected to
 * change when a fade ends, not when it starts.
 */
#include <gtest/gtest.h>

#include "Engine/Tween/TweenManager.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Handlers::CanvasGroupHandler;

class CanvasGroupHandlerTest : public RuntimeFixture {
protected:
    void SetUp() override {
        Rt().EmplaceModule<Engine::TweenManager>();
        LoadScene("Menu", [this](Engine::Scene& s) {
            auto& panel = s.CreateObject("Panel");
            _group = &panel.AddComponent<Engine::CanvasGroup>();
            _handler = &panel.AddComponent<CanvasGroupHandler>();
        });
    }
    void SetGroup(float alpha, bool flags) {
        _group->SetAlpha(alpha);
        _group->SetInteractable(flags);
        _group->SetBlocksRaycasts(flags);
    }
    // Also fails the test when the two flags differ, so callers can treat them as one.
    [[nodiscard]] bool Catches() const {
        EXPECT_EQ(_group->Interactable(), _group->BlocksRaycasts());
        return _group->Interactable();
    }

    Engine::CanvasGroup* _group = nullptr;
    CanvasGroupHandler* _handler = nullptr;
};

TEST_F(CanvasGroupHandlerTest, FadeInLetsClicksThroughUntilItEnds) {
    SetGroup(0.0f, false);
    EXPECT_FLOAT_EQ(_handler->Duration(), 0.5f);
    _handler->FadeIn();
    // Half of the 0.5 s at 60 frames a second. Out-quad gives 1 - 0.5 * 0.5 = 0.75 here.
    Frames(15);
    EXPECT_GT(_group->Alpha(), 0.5f);  // out-quad: past half way at half time
    EXPECT_LT(_group->Alpha(), 1.0f);
    EXPECT_FALSE(Catches());
    Frames(16);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
    EXPECT_TRUE(Catches());
}

TEST_F(CanvasGroupHandlerTest, FadeOutKeepsCatchingClicksUntilItEnds) {
    SetGroup(1.0f, true);
    _handler->FadeOut();
    // One frame short of the 30 that 0.5 s takes; the two further frames carry it past the end.
    Frames(29);
    EXPECT_TRUE(Catches());
    Frames(2);
    EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
    EXPECT_FALSE(Catches());
}

TEST_F(CanvasGroupHandlerTest, FadingToTheCurrentAlphaStillSetsTheFlags) {
    SetGroup(1.0f, false);
    // There is no alpha to change, but the fade must still run its 12 frames and apply the flag.
    _handler->FadeInOutProcess(1.0f, 0.2f, true);
    Frames(13);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
    EXPECT_TRUE(Catches());
}

TEST_F(CanvasGroupHandlerTest, ALaterFadeDoesNotStopAnEarlierOneAndBothEndingsApply) {
    SetGroup(1.0f, true);
    // The fades last 15 and 30 frames. At frame 20 the first has ended and cleared the flags; by
    // frame 32 the second has ended and set them again, so the later ending wins.
    _handler->FadeInOutProcess(0.0f, 0.25f, false);
    _handler->FadeInOutProcess(1.0f, 0.5f, true);
    Frames(20);
    EXPECT_FALSE(Catches());  // the short fade-out ended first
    Frames(12);
    EXPECT_TRUE(Catches());
    EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
}

TEST_F(CanvasGroupHandlerTest, AGroupDestroyedMidFadeEndsItsTween) {
    SetGroup(0.0f, false);
    _handler->FadeIn();
    Frames(5);
    // The fade is 5 frames into its 30 when its target goes away.
    _group->Owner().Destroy();
    Frames(40);
    EXPECT_EQ(Rt().GetModule<Engine::TweenManager>().ActiveCount(), 0u);
}

}  // namespace
}  // namespace Quillbarrow::Tests
