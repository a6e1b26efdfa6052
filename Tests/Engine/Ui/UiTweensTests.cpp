/*
 * Checks that the UI tween helpers bring a group's alpha, an image's fill and a rectangle's
 * position to their end values, and that a tween which is killed or loses its component never
 * reports completion. SetUp puts all three components on one panel, so destroying the panel takes
 * every tween target with it.
 */
#include <gtest/gtest.h>

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"
#include "Tests/Engine/Ui/UiFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class UiTweensTest : public UiFixture {
protected:
    void SetUp() override {
        LoadScene("Tweens", [&](Scene& scene) {
            GameObject& panel = AddRect(AddCanvas(scene), "Panel", {0, 0}, {100, 100});
            group = &panel.AddComponent<CanvasGroup>();
            image = &panel.AddComponent<Image>();
            image->SetImageType(Image::Type::Filled);
            rect = panel.GetComponent<RectTransform>();
        });
    }

    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(UiTweensTest, FadeFillAndMoveReachTheirEndsOverTheirDuration) {
    group->SetAlpha(1.0f);
    bool faded = false;
    UiTweens::Fade(*group, 0.0f, 0.5f).OnComplete([&] { faded = true; });
    UiTweens::Fill(*image, 0.25f, 0.5f);
    UiTweens::AnchorPos(*rect, {30, -40}, 0.5f);
    Frames(15);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 0.5f);  // the default easing is out-quad: past halfway at half time
    EXPECT_FALSE(faded);
    // 31 frames in all, one more than 0.5 s needs at 60 frames a second.
    Frames(16);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(rect->AnchoredPosition(), Float2(30, -40));
    // The panel is anchored at the canvas centre (270, 480); adding (30, -40) gives (300, 440).
    EXPECT_EQ(rect->GetTransform().Position(), Float3(300.0f, 440.0f, 0.0f));
}

TEST_F(UiTweensTest, ATweenTargetsItsComponentAndDiesWithIt) {
    bool completed = false;
    UiTweens::Fill(*image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(Tweens::Kill(image), 1);
    UiTweens::Fade(*group, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(10);
    group->Owner().Destroy();
    // Twice the fade's one second, so a surviving tween would have completed.
    Frames(120);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace Quillbarrow::Tests
