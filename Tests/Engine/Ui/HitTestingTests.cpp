/*
 * Checks which graphics lie under a screen point, in what order, and which button a tap there
 * reaches. A hit test returns graphics from top to bottom, and a click goes to the button on the
 * topmost hit or on an ancestor of it. Groups, enabled flags and canvas order change that result.
 * The tests alter one of these on a shared layout, then compare the hit list or the log of clicks.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Tests/Engine/Ui/UiFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Two full-screen-centre layers: a button below, a panel (with its own button) above it.
class HitTestingTest : public UiFixture {
protected:
    // Each layer is centred on the same point and smaller than the one beneath, so a hit at the
    // centre meets all four graphics. Front sits inside Panel and thus falls under its group,
    // while the label has no button of its own.
    void SetUp() override {
        LoadScene("Hits", [&](Scene& scene) {
            GameObject& canvas = AddCanvas(scene);
            GameObject& back = AddRect(canvas, "Back", {0, 0}, {300, 300});
            backImage = &back.AddComponent<Image>();
            backButton = &back.AddComponent<Button>();
            GameObject& panel = AddRect(canvas, "Panel", {0, 0}, {200, 200});
            group = &panel.AddComponent<CanvasGroup>();
            panelImage = &panel.AddComponent<Image>();
            GameObject& front = AddRect(panel, "Front", {0, 0}, {100, 100});
            frontImage = &front.AddComponent<Image>();
            frontButton = &front.AddComponent<Button>();
            label = &AddRect(front, "Label", {0, 0}, {80, 30}).AddComponent<Text>();
        });
        (void)backButton->OnClick().AddListener([this] { clicks.push_back("back"); });
        (void)frontButton->OnClick().AddListener([this] { clicks.push_back("front"); });
    }

    std::vector<Graphic*> HitsAtCentre() { return Ui().RaycastAll(centre); }

    const Float2 centre{270, 480};
    // At x = 390 the point is within Back, which spans 120 to 420, and past Panel, which ends at
    // 370.
    const Float2 edge{270 + 120, 480};  // inside Back only
    Image* backImage = nullptr;
    Button* backButton = nullptr;
    CanvasGroup* group = nullptr;
    Image* panelImage = nullptr;
    Image* frontImage = nullptr;
    Button* frontButton = nullptr;
    Text* label = nullptr;
    std::vector<std::string> clicks;
};

// Children lie above their parent and later siblings above earlier ones, which puts the label
// first and Back last.
TEST_F(HitTestingTest, HitsComeTopMostFirst) {
    EXPECT_EQ(HitsAtCentre(), (std::vector<Graphic*>{label, frontImage, panelImage, backImage}));
    EXPECT_EQ(Ui().RaycastAll(edge), (std::vector<Graphic*>{backImage}));
    EXPECT_TRUE(Ui().RaycastAll({5, 5}).empty());
}

TEST_F(HitTestingTest, AGraphicThatIsNoRaycastTargetOrIsHiddenIsPassedThrough) {
    label->SetRaycastTarget(false);
    frontImage->SetEnabled(false);
    EXPECT_EQ(HitsAtCentre(), (std::vector<Graphic*>{panelImage, backImage}));
    // Deactivating the panel's object removes everything below it in the hierarchy too, not just
    // its own image.
    panelImage->Owner().SetActive(false);
    EXPECT_EQ(HitsAtCentre(), (std::vector<Graphic*>{backImage}));
}

// The topmost graphic at the centre is the label. The search climbs from it to Front, so the
// button there gets the click, and Back is not clicked as well.
TEST_F(HitTestingTest, AClickOnAChildGraphicReachesTheNearestButtonAbove) {
    EXPECT_EQ(Ui().ButtonAt(centre), frontButton);
    TapAt(centre);
    TapAt(edge);
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

TEST_F(HitTestingTest, AGroupThatBlocksNoRaycastsLetsClicksThroughToWhatLiesBeneath) {
    group->SetBlocksRaycasts(false);
    // The group's setting covers its whole subtree: panel, front image and label all drop out
    // together.
    EXPECT_EQ(HitsAtCentre(), (std::vector<Graphic*>{backImage}));
    TapAt(centre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
}

// A button that may not act is still the one found at the point. The tap is swallowed rather than
// passed on to Back, whose listener would otherwise have logged it.
TEST_F(HitTestingTest, ANonInteractableGroupStillCatchesTheClickButDoesNotAct) {
    group->SetInteractable(false);
    EXPECT_FALSE(frontButton->IsInteractable());
    EXPECT_EQ(Ui().ButtonAt(centre), frontButton);
    TapAt(centre);
    EXPECT_TRUE(clicks.empty());
    group->SetInteractable(true);
    frontButton->SetInteractable(false);
    TapAt(centre);
    EXPECT_TRUE(clicks.empty());
}

// Interactable needs consent from every group on the way up, so an inner true cannot override an
// outer false. Blocking is switched off here for the inner subtree alone, and the panel's image
// stays in the list.
TEST_F(HitTestingTest, NestedGroupsCombine) {
    auto& inner = frontButton->Owner().AddComponent<CanvasGroup>();
    inner.SetInteractable(true);
    group->SetInteractable(false);
    EXPECT_FALSE(frontButton->IsInteractable());
    group->SetInteractable(true);
    inner.SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAtCentre(), (std::vector<Graphic*>{panelImage, backImage}));
}

TEST_F(HitTestingTest, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    pointer->Press(centre);
    Frames(1);
    // Press and release land on different buttons, so neither of them is clicked.
    pointer->Release(edge);
    Frames(1);
    EXPECT_TRUE(clicks.empty());

    pointer->Press(centre);
    Frames(1);
    // Being interactable at the press is not enough; the state at the release decides.
    group->SetInteractable(false);  // a fade-out started while the finger was down
    pointer->Release(centre);
    Frames(1);
    EXPECT_TRUE(clicks.empty());

    group->SetInteractable(true);
    pointer->Press(centre);
    // Holding the pointer for an extra frame does not spoil the click.
    Frames(2);
    pointer->Release(centre);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

// The canvases are remembered between passes; a canvas enabled, made, moved in the hierarchy or
// destroyed shows in the next hit test.
TEST_F(HitTestingTest, EachCanvasChangeShowsInTheNextHitTest) {
    Scene& scene = *Rt().Scenes().ActiveScene();
    Canvas& canvas = *scene.FindFirst<Canvas>();
    // Runs a new hit test at each call, so a stale canvas list would show right after the change
    // that should have updated it. An empty result becomes null.
    auto top = [&]() -> Graphic* {
        const std::vector<Graphic*> hits = HitsAtCentre();
        return hits.empty() ? nullptr : hits.front();
    };
    ASSERT_EQ(top(), label);
    canvas.SetEnabled(false);
    EXPECT_EQ(top(), nullptr);
    canvas.SetEnabled(true);
    EXPECT_EQ(top(), label);
    GameObject& later = AddCanvas(scene);  // same sorting order, later in the hierarchy: on top
    Image* cover = &AddRect(later, "Cover", {0, 0}, {50, 50}).AddComponent<Image>();
    EXPECT_EQ(top(), cover);
    canvas.Owner().SetParent(&scene.CreateObject("Holder"));  // now after the later canvas
    EXPECT_EQ(top(), label);
    later.Destroy();
    Frames(1);
    EXPECT_EQ(HitsAtCentre(), (std::vector<Graphic*>{label, frontImage, panelImage, backImage}));
}

TEST_F(HitTestingTest, CanvasSortingOrderPutsALaterCanvasOnTop) {
    Image* overlay = nullptr;
    Scene& scene = *Rt().Scenes().ActiveScene();
    GameObject& top = scene.CreateObject("Top canvas");
    top.AddComponent<Canvas>().SetSortingOrder(5);
    overlay = &AddRect(top, "Cover", {0, 0}, {50, 50}).AddComponent<Image>();
    // Made after the scene was built: its object became live at once.
    GameObject& first = scene.CreateObject("Under canvas");
    // This canvas is made last, so hierarchy order alone would put it on top. Its order of -5
    // sinks it below the setup's canvas, which proves that sorting order is compared first. The
    // six hits are the usual four plus one from each new canvas.
    first.AddComponent<Canvas>().SetSortingOrder(-5);
    Image* under = &AddRect(first, "Under", {0, 0}, {50, 50}).AddComponent<Image>();
    const std::vector<Graphic*> hits = HitsAtCentre();
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits.front(), overlay);
    EXPECT_EQ(hits.back(), under);
}

}  // namespace
}  // namespace Quillbarrow::Tests
