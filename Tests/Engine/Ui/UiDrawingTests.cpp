/*
 * Checks what the interface hands to the render backend, by building a scene and reading back the
 * recorded sprites and texts. Hierarchy order sets the draw order, while groups, scale and fill
 * settings alter each entry. After a property changes, a frame must run before the records show
 * it.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Tests/Engine/Ui/UiFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class UiDrawingTest : public UiFixture {};

TEST_F(UiDrawingTest, ImagesDrawInHierarchyOrderWithTheGroupsAlphaMultiplied) {
    Image* image = nullptr;
    LoadScene("Alpha", [&](Scene& scene) {
        GameObject& canvas = AddCanvas(scene);
        GameObject& outer = AddRect(canvas, "Outer", {0, 0}, {200, 200});
        outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        GameObject& inner = AddRect(outer, "Inner", {10, 20}, {40, 30});
        inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        image = &inner.AddComponent<Image>();
        image->SetColor(Color(1, 0, 0, 0.8f));
        AddRect(canvas, "Last", {0, 0}, {10, 10}).AddComponent<Image>();
    });
    const auto sprites = Backend().Sprites();
    ASSERT_EQ(sprites.size(), 2u);
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(sprites[0].color.a, 0.2f);
    // The centre is 270 + 10 across and 480 + 20 up, which becomes 960 - 500 = 460 from the top.
    EXPECT_EQ(sprites[0].center, Float2(280, 460));  // y down on the target
    EXPECT_EQ(sprites[0].size, Float2(40, 30));
    EXPECT_EQ(sprites[0].sprite, 0u);
    EXPECT_EQ(sprites[1].size, Float2(10, 10));
}

TEST_F(UiDrawingTest, AFilledImageDrawsItsFillAndAnEmptyOneNothing) {
    Image* image = nullptr;
    LoadScene("Fill", [&](Scene& scene) {
        image = &AddRect(AddCanvas(scene), "Bar", {0, 0}, {100, 10}).AddComponent<Image>();
    });
    image->SetFillAmount(0.25f);
    Frames(1);
    EXPECT_EQ(Backend().Sprites()[0].fill.method, FillMethod::None);  // a simple image ignores it
    image->SetImageType(Image::Type::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(2);
    Frames(1);
    const SpriteFill fill = Backend().Sprites()[0].fill;
    EXPECT_EQ(fill.method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(fill.amount, 0.25f);
    EXPECT_EQ(fill.origin, 2);
    // Out-of-range amounts are clamped when set, so -3 reads back as 0, and an image with nothing
    // filled sends no sprite at all.
    image->SetFillAmount(-3.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    Frames(1);
    EXPECT_TRUE(Backend().Sprites().empty());
}

TEST_F(UiDrawingTest, TextIsDrawnInItsRectangleAndReadsBackAsSet) {
    Text* text = nullptr;
    LoadScene("Text", [&](Scene& scene) {
        GameObject& object = AddRect(AddCanvas(scene), "Label", {0, 0}, {200, 50}, {0, 1});
        text = &object.AddComponent<Text>();
        text->SetText("01/05");
        text->SetFontSize(20);
        text->SetAlignment(TextAlignment::UpperLeft);
        object.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    });
    EXPECT_EQ(text->GetText(), "01/05");
    const auto texts = Backend().Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "01/05");
    // The object's scale goes into the font size, 20 * 1.5 = 30, instead of stretching the drawn
    // glyphs.
    EXPECT_EQ(texts[0].fontSize, 30);
    EXPECT_EQ(texts[0].alignment, TextAlignment::UpperLeft);
    // The anchor is the screen's top-left corner, the target's origin. The scaled 300 by 75
    // rectangle is centred there, so it starts at -150, -37.5.
    EXPECT_EQ(texts[0].rect, (PixelRect{-150, -37.5f, 300, 75}));
    text->SetText("");
    Frames(1);
    EXPECT_TRUE(Backend().Texts().empty());
}

}  // namespace
}  // namespace Quillbarrow::Tests
