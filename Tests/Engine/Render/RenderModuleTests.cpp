/*
 * Checks what the render module hands its backend for a scene: which renderers are drawn, in what
 * order, where in pixels and with which effects. Tests load a scene and read the recorded list,
 * and many then change something, run another frame and read again. The expected pixels come from
 * a 540 by 960 target at 96 pixels to the unit, so the world origin lies at (270, 480), and world
 * y runs up while pixel y runs down.
 */
#include <gtest/gtest.h>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Gui.h"
#include "Engine/Render/MaterialEffects.h"
#include "Engine/Render/TextRenderer.h"
#include "Tests/Engine/Render/RenderFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class RenderModuleTest : public RenderFixture {};

TEST_F(RenderModuleTest, DrawsEachFrameAtTheDrawStageAndPresentsAfter) {
    LoadScene("Empty", [](Scene& scene) { AddCamera(scene).SetBackgroundColor(Color(0, 0, 1)); });
    Frames(2);
    // Two frames were asked for and three are expected: loading the scene draws one itself, which
    // is why other tests can read the recorder without calling Frames first.
    ASSERT_EQ(Backend().frames.size(), 3u);
    EXPECT_EQ(Backend().presented, 3);
    EXPECT_EQ(Backend().frames.back().size, Int2(540, 960));
    EXPECT_EQ(Backend().frames.back().clearColor, Color(0, 0, 1));
}

TEST_F(RenderModuleTest, PlacesSpritesThroughTheCameraAtTheirDrawSize) {
    LoadScene("One", [&](Scene& scene) {
        AddCamera(scene);
        AddSprite(scene, square, {1.0f, 2.0f}).SetSize({0.5f, 2.0f});
    });
    const auto sprites = Backend().Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].sprite, square.Id());
    // World (1, 2) is 96 pixels right of and 192 above the middle, so (366, 288). The size is in
    // units too: 0.5 by 2 becomes 48 by 192 pixels.
    EXPECT_FLOAT_EQ(sprites[0].center.x, 270.0f + 96.0f);
    EXPECT_FLOAT_EQ(sprites[0].center.y, 480.0f - 192.0f);
    EXPECT_FLOAT_EQ(sprites[0].size.x, 48.0f);
    EXPECT_FLOAT_EQ(sprites[0].size.y, 192.0f);
}

TEST_F(RenderModuleTest, ThePivotStaysOnThePositionWhenScaledOrFlipped) {
    SpriteDefinition bottomPivot = SquareDefinition("Bar");
    // Measured from the middle left of the sprite. The backend is given centres, so the module has
    // to turn the pivot into an offset.
    bottomPivot.pivot = {0.0f, 0.5f};
    const Sprite bar = Render().Sprites().Define(bottomPivot);
    SpriteRenderer* renderer = nullptr;
    LoadScene("Pivot", [&](Scene& scene) {
        AddCamera(scene);
        renderer = &AddSprite(scene, bar, {0.0f, 0.0f});
        renderer->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    });
    // One unit wide, doubled, hanging to the right of its pivot.
    EXPECT_FLOAT_EQ(Backend().Sprites()[0].center.x, 270.0f + 96.0f);
    // Flipping mirrors the sprite about its pivot, not about its own middle: the doubled sprite is
    // 192 pixels wide, so its centre goes from 96 right of the pivot to 96 left of it.
    renderer->SetFlipX(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Backend().Sprites()[0].center.x, 270.0f - 96.0f);
    EXPECT_TRUE(Backend().Sprites()[0].flipX);
}

TEST_F(RenderModuleTest, SortsByLayerThenOrderThenHierarchy) {
    // Each sprite has its own x, so the order of the x values tells which was drawn when. Layer 2
    // puts x = 0 last although it was made first, order -1 puts x = 2 first, and the two with
    // order 5 keep the order they were made in: x = 1, then x = 3.
    LoadScene("Sorted", [&](Scene& scene) {
        AddCamera(scene);
        AddSprite(scene, square, {0, 0}, "front").SetSortingLayer(2);
        AddSprite(scene, square, {1, 0}, "second").SetSortingOrder(5);
        AddSprite(scene, square, {2, 0}, "first").SetSortingOrder(-1);
        AddSprite(scene, square, {3, 0}, "third").SetSortingOrder(5);
    });
    std::vector<float> order;
    for (const SpriteDraw& draw : Backend().Sprites()) {
        order.push_back(draw.center.x);
    }
    EXPECT_EQ(order, (std::vector<float>{270 + 192, 270 + 96, 270 + 288, 270}));
}

// The frame keeps its last sort while nothing it sorts has changed; a change of order, a
// renderer turned off or a new one must each show in the next frame.
TEST_F(RenderModuleTest, TheNextFrameSortsAgainAfterAnyChange) {
    std::vector<SpriteRenderer*> sprites;
    Scene& scene = LoadScene("Resorted", [&](Scene& built) {
        AddCamera(built);
        for (int i = 0; i < 3; ++i) {
            sprites.push_back(&AddSprite(built, square, {static_cast<float>(i), 0}));
        }
    });
    // Turns pixels back into world x, so the lists below read as the positions the sprites were
    // given.
    auto drawnAt = [&] {
        std::vector<float> xs;
        for (const SpriteDraw& draw : Backend().Sprites()) {
            xs.push_back((draw.center.x - 270) / 96);
        }
        return xs;
    };
    EXPECT_EQ(drawnAt(), (std::vector<float>{0, 1, 2}));
    sprites[0]->SetSortingOrder(1);
    Frames(1);
    EXPECT_EQ(drawnAt(), (std::vector<float>{1, 2, 0}));
    // The layer outweighs the order: sprite 2 goes in front of sprite 1 in the list though both
    // have order 0, and sprite 0 stays last through its order 1.
    sprites[2]->SetSortingLayer(-1);
    Frames(1);
    EXPECT_EQ(drawnAt(), (std::vector<float>{2, 1, 0}));
    sprites[1]->SetEnabled(false);
    // The new sprite shares layer -1 with sprite 2 and comes later in the hierarchy, so it is
    // drawn second. One renderer leaves and one joins in the same step, so the number of drawn
    // sprites stays at three and cannot by itself reveal the change.
    AddSprite(scene, square, {3, 0}).SetSortingLayer(-1);
    Frames(1);
    EXPECT_EQ(drawnAt(), (std::vector<float>{2, 3, 0}));
    // Nothing changed since the last frame, so this one checks that a kept sort gives the same
    // list.
    Frames(1);
    EXPECT_EQ(drawnAt(), (std::vector<float>{2, 3, 0}));
}

// The world pass passes over subtrees without renderers; one that joins such a subtree, however
// it gets there, is drawn.
TEST_F(RenderModuleTest, RenderersMovedOrMadeUnderObjectsWithoutAnyAreDrawn) {
    GameObject* plain = nullptr;
    SpriteRenderer* moved = nullptr;
    Scene& scene = LoadScene("Plain", [&](Scene& built) {
        AddCamera(built);
        plain = &built.CreateObject("Plain");
        plain->CreateChild("Deeper");
        moved = &AddSprite(built, square, {0, 0});
    });
    ASSERT_EQ(Backend().Sprites().size(), 1u);
    // The scene has already drawn a frame in which the branch under Plain held no renderer. Three
    // ways of joining it follow: moving an object in, instantiating a template, and adding a
    // component to a new child.
    moved->Owner().SetParent(&plain->Child(0));
    ObjectTemplate made("Made", [&](GameObject& root) {
        root.AddComponent<SpriteRenderer>().SetSprite(square);
        root.CreateChild("Inner").AddComponent<SpriteRenderer>().SetSprite(other);
    });
    Instantiate(made, *plain);
    plain->Child(0).CreateChild("Late").AddComponent<SpriteRenderer>().SetSprite(other);
    Frames(1);
    std::vector<SpriteId> ids;
    for (const SpriteDraw& draw : Backend().Sprites()) {
        ids.push_back(draw.sprite);
    }
    // Equal layers and orders leave the hierarchy to decide, parents before children and depth
    // first: under Deeper the moved square and then Late, after that the template's root and its
    // Inner child.
    EXPECT_EQ(ids, (std::vector<SpriteId>{square.Id(), other.Id(), square.Id(), other.Id()}));
    // The camera and Plain remain as roots; the moved sprite was a third until it got a parent.
    EXPECT_EQ(scene.RootCount(), 2u);
}

TEST_F(RenderModuleTest, SkipsInactiveObjectsDisabledRenderersAndEmptySprites) {
    SpriteRenderer* hidden = nullptr;
    LoadScene("Skip", [&](Scene& scene) {
        AddCamera(scene);
        GameObject& parent = scene.CreateObject("Parent");
        // The child is active itself and its renderer enabled, so it can be left out only because
        // of its parent.
        parent.SetActive(false);
        parent.CreateChild("Child").AddComponent<SpriteRenderer>().SetSprite(square);
        hidden = &AddSprite(scene, square, {0, 0});
        hidden->SetEnabled(false);
        AddSprite(scene, Sprite(), {0, 0});
        AddSprite(scene, other, {0, 0});
    });
    ASSERT_EQ(Backend().Sprites().size(), 1u);
    // The one sprite with a different id is the one that should survive, which tells it apart from
    // the hidden squares.
    EXPECT_EQ(Backend().Sprites()[0].sprite, other.Id());
    hidden->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Backend().Sprites().size(), 2u);
}

TEST_F(RenderModuleTest, WithoutACameraOnlyScreenSpaceDrawingIsDone) {
    LoadScene("NoCamera", [&](Scene& scene) { AddSprite(scene, square, {0, 0}); });
    EXPECT_TRUE(Backend().Sprites().empty());
}

TEST_F(RenderModuleTest, MaterialParametersBecomeEffectsPerRenderer) {
    SpriteRenderer* flashed = nullptr;
    SpriteRenderer* wall = nullptr;
    LoadScene("Effects", [&](Scene& scene) {
        AddCamera(scene);
        flashed = &AddSprite(scene, square, {0, 0});
        wall = &AddSprite(scene, square, {1, 0});
        // Shares its sprite with the two above but gets no parameters, so an effect leaking from
        // one renderer to another would show here.
        AddSprite(scene, square, {2, 0});
    });
    MaterialPropertyBlock block;
    flashed->GetPropertyBlock(block);
    block.SetFloat(MaterialEffects::GradBlend, 0.5f);
    block.SetFloat(MaterialEffects::OutlineAlpha, 1.0f);
    block.SetFloat(MaterialEffects::OverlayBlend, 0.413f);
    flashed->SetPropertyBlock(block);
    wall->Material().SetFloat(MaterialEffects::HitEffectBlend, 2.0f);
    Frames(1);
    const auto sprites = Backend().Sprites();
    EXPECT_FLOAT_EQ(sprites[0].effects.flash.amount, 0.5f);
    EXPECT_EQ(sprites[0].effects.flash.color, MaterialEffects::FlashColor);
    EXPECT_FLOAT_EQ(sprites[0].effects.outlineAlpha, 1.0f);
    EXPECT_FLOAT_EQ(sprites[0].effects.overlay.amount, 0.413f);
    EXPECT_FLOAT_EQ(sprites[1].effects.hit.amount, 1.0f);  // clamped
    EXPECT_EQ(sprites[1].effects.hit.color, MaterialEffects::HitColor);
    EXPECT_FALSE(sprites[2].effects.Any());

    // The block overrides the material; the block read back holds what was written.
    wall->Material().SetFloat(MaterialEffects::GradBlend, 0.9f);
    MaterialPropertyBlock wallBlock;
    wall->GetPropertyBlock(wallBlock);
    // An explicit zero has to win over the material's 0.9; a block that took zero for "not set"
    // would let the flash through.
    wallBlock.SetFloat(MaterialEffects::GradBlend, 0.0f);
    wall->SetPropertyBlock(wallBlock);
    MaterialPropertyBlock readBack;
    flashed->GetPropertyBlock(readBack);
    EXPECT_FLOAT_EQ(readBack.GetFloat(MaterialEffects::GradBlend), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Backend().Sprites()[1].effects.flash.amount, 0.0f);
}

// Makes one label per frame while draw is true, so a test can stop making it and see whether it
// disappears.
class Labeller : public Component {
public:
    bool draw = true;

protected:
    void OnGUI() override {
        if (draw) {
            Gui::Label({0, 0, 540, 19.2f}, "20.0 ms (50 fps)", {48, Color(0, 0, 0.5f, 1)});
        }
    }
};

TEST_F(RenderModuleTest, GuiLabelsDrawAboveEverythingForTheFrameTheyAreMadeIn) {
    Labeller* labeller = nullptr;
    LoadScene("Gui", [&](Scene& scene) {
        AddCamera(scene);
        labeller = &scene.CreateObject("Overlay").AddComponent<Labeller>();
        // Comes after the labeller in the hierarchy, so the label is last in the list because of
        // its kind and not because of where its object stands.
        AddSprite(scene, square, {0, 0});
    });
    // This reference and the label pointer point into the recorder's vector. The next frame
    // appends to it and may move its elements, so neither may be used after Frames is called.
    const DrawList& frame = Backend().frames.back();
    ASSERT_EQ(frame.commands.size(), 2u);
    const auto* label = std::get_if<TextDraw>(&frame.commands.back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "20.0 ms (50 fps)");
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_EQ(label->alignment, TextAlignment::UpperLeft);
    EXPECT_EQ(label->rect, (PixelRect{0, 0, 540, 19.2f}));
    labeller->draw = false;
    Frames(1);
    EXPECT_TRUE(Backend().Texts().empty());
}

// The handle is declared outside the block, so the module is destroyed first and Reset then runs
// with nothing left to unregister from. A plain TEST is used because the fixture's module lives as
// long as the fixture.
TEST(RenderModuleLifetime, APassHandleOutlivingItsModuleIsHarmless) {
    RenderModule::UiPass pass;
    {
        RenderModule module(std::make_unique<RecordingBackend>());
        pass = module.AddUiPass([](DrawList&) {});
    }
    pass.Reset();
}

TEST_F(RenderModuleTest, UiPassesDrawBetweenTheWorldAndTheLabels) {
    LoadScene("Passes", [&](Scene& scene) {
        AddCamera(scene);
        AddSprite(scene, square, {0, 0});
        scene.CreateObject("Overlay").AddComponent<Labeller>();
    });
    // Registered after the load has drawn its frame, so another frame is needed before the text
    // shows. The pass stays in force until the handle is reset; then the sprite and the label
    // alone remain.
    RenderModule::UiPass pass = Render().AddUiPass([](DrawList& list) {
        list.commands.emplace_back(TextDraw{"ui", 10, Color::White(), {}, {}, false});
    });
    Frames(1);
    const auto& commands = Backend().frames.back().commands;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<SpriteDraw>(commands[0]));
    EXPECT_EQ(std::get<TextDraw>(commands[1]).text, "ui");
    EXPECT_EQ(std::get<TextDraw>(commands[2]).text, "20.0 ms (50 fps)");
    pass.Reset();
    Frames(1);
    EXPECT_EQ(Backend().frames.back().commands.size(), 2u);
}

}  // namespace
}  // namespace Quillbarrow::Tests

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Gives these tests a suite name of their own while using the same fixture.
class WorldTextTest : public RenderFixture {};

TEST_F(WorldTextTest, AWorldTextIsSortedWithTheSpritesAndSizedByTheCameraAndItsScale) {
    TextRenderer* text = nullptr;
    LoadScene("Text", [&](Scene& scene) {
        AddCamera(scene);
        AddSprite(scene, square, {1.0f, 2.0f}).SetSortingOrder(2);
        GameObject& object = scene.CreateObject("Label");
        object.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
        text = &object.AddComponent<TextRenderer>();
        text->SetText("12.0");
        text->SetFontSize(0.25f);
        text->SetBoxSize({1.0f, 0.5f});
        // The text is made after the sprite at the same position, so this order alone puts it
        // first in the list.
        text->SetSortingOrder(1);
    });
    const DrawList& frame = Backend().frames.back();
    ASSERT_EQ(frame.commands.size(), 2u);
    const auto* drawn = std::get_if<TextDraw>(&frame.commands[0]);
    ASSERT_NE(drawn, nullptr) << "order 1 comes before the sprite's order 2";
    EXPECT_EQ(drawn->text, "12.0");
    EXPECT_EQ(drawn->fontSize, 24);  // 0.25 units at 96 pixels a unit
    // The box is centred on the position: (1, 2) lies at pixel (366, 288), the 1 by 0.5 box is 96
    // by 48 pixels, and taking off half of each gives the corner (318, 264).
    EXPECT_EQ(drawn->rect,
              (PixelRect{270.0f + 96.0f - 48.0f, 480.0f - 192.0f - 24.0f, 96.0f, 48.0f}));

    text->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    Frames(1);
    // Fetched again from the newest frame, since drawing it may have moved the earlier ones.
    // Doubling the scale doubles both the font, 24 to 48, and the box width, 96 to 192.
    const auto* scaled = std::get_if<TextDraw>(&Backend().frames.back().commands[0]);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->fontSize, 48);
    EXPECT_FLOAT_EQ(scaled->rect.width, 192.0f);
}

}  // namespace
}  // namespace Quillbarrow::Tests
