/*
 * Builds a demonstration scene in code. Register offers Build to the scene manager; Build gets the
 * sprites from ShowcaseArt, then fills a world half with sprites and sparks and a UI half under
 * one canvas. Small helpers create an object, attach and set up its component, and return a
 * reference so that the caller can vary it. Bursts and click counts happen later, through
 * callbacks handed to components.
 */
#include "App/EngineShowcase.h"

#include <memory>
#include <string>

#include "App/ShowcaseArt.h"
#include "App/ShowcaseOverlay.h"
#include "App/ShowcasePulse.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MaterialEffects.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiParticleEmitter.h"

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

namespace {

SpriteRenderer& WorldSprite(Scene& scene, const char* name, const Sprite& sprite, Float2 at,
                            Float2 size) {
    GameObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition({at.x, at.y, 0.0f});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    return renderer;
}

// Reads the renderer's block, changes one value and writes the block back, so that parameters set
// in it earlier are carried over.
void WithParameter(SpriteRenderer& renderer, std::string_view name, float value) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetFloat(name, value);
    renderer.SetPropertyBlock(block);
}

void BuildWorld(Scene& scene, const ShowcaseArt& art) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>();

    WorldSprite(scene, "Wall", art.wall, {-1.4f, 3.6f}, {2.7f, 1.1f});
    auto& hitWall = WorldSprite(scene, "Wall hit", art.wall, {1.4f, 3.6f}, {2.7f, 1.1f});
    hitWall.Material().SetFloat(MaterialEffects::HitEffectBlend, 0.6f);

    // Cards stand 1.1 apart from -2.2 to 2.2 and are 0.96 wide, which leaves 0.14 between
    // neighbours.
    const Float2 cardSize{0.96f, 1.28f};
    WorldSprite(scene, "Card", art.card, {-2.2f, 2.0f}, cardSize);
    auto& tinted = WorldSprite(scene, "Card tinted", art.card, {-1.1f, 2.0f}, cardSize);
    tinted.SetColor(Color(0.55f, 1.0f, 0.55f));
    tinted.SetFlipX(true);
    WithParameter(WorldSprite(scene, "Card flash", art.card, {0.0f, 2.0f}, cardSize),
                  MaterialEffects::GradBlend, 0.6f);
    auto& outlined = WorldSprite(scene, "Card outline", art.card, {1.1f, 2.0f}, cardSize);
    WithParameter(outlined, MaterialEffects::OutlineAlpha, 1.0f);
    outlined.SetSortingOrder(1);
    WithParameter(WorldSprite(scene, "Card overlay", art.card, {2.2f, 2.0f}, cardSize),
                  MaterialEffects::OverlayBlend, 0.413f);

    const Sprite icons[] = {art.heart, art.star, art.shield, art.sword, art.bolt, art.coin};
    // The x positions run from -2.25 for i = 0 to 2.25 for i = 5, so the row is centred on zero.
    // The bound must match the length of icons.
    for (int i = 0; i < 6; ++i) {
        auto& icon = WorldSprite(scene, "Icon", icons[i],
                                 {-2.25f + 0.9f * static_cast<float>(i), 0.5f}, {0.64f, 0.64f});
        if (icons[i] == art.sword) {
            icon.GetTransform().SetLocalRotation(30.0f);
        }
    }

    GameObject& sparks = scene.CreateObject("Sparks");
    sparks.GetTransform().SetPosition({0.0f, -0.3f, 0.0f});
    auto& emitter = sparks.AddComponent<ParticleEmitter>();
    emitter.Settings().sprite = art.spark;
    emitter.Settings().count = 28;
    // Shorter than the 1.2 given to the pulse below, so that one burst's particles can end before
    // the next burst.
    emitter.Settings().lifetime = 1.1f;
    emitter.Settings().startSize = 0.24f;
    emitter.Settings().startColor = Color(1.0f, 0.85f, 0.3f, 1.0f);
    emitter.Settings().endColor = Color(1.0f, 0.3f, 0.1f, 0.0f);
    emitter.SetSortingOrder(5);
    // The callback keeps a Ref, not a bare reference, and does nothing once the emitter is gone.
    Ref<ParticleEmitter> emitterRef(emitter);
    sparks.AddComponent<ShowcasePulse>(1.2f, [emitterRef] {
        if (emitterRef) {
            emitterRef->Play();
        }
    });
    scene.CreateObject("Overlay").AddComponent<ShowcaseOverlay>();
}

// Gives the same point for both anchors, so position is an offset from one spot of the parent and
// the size does not stretch with it. {0.5, 0.5} is the parent's centre and {1, 1} a corner.
GameObject& UiNode(GameObject& parent, const char* name, Float2 anchor, Float2 position,
                   Float2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Text& Label(GameObject& parent, const char* text, Float2 position, Float2 size, int fontSize,
            Color color = Color::White()) {
    GameObject& object = UiNode(parent, "Text", {0.5f, 0.5f}, position, size);
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

Image& Picture(GameObject& object, const Sprite& sprite, Color color = Color::White()) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

// Each gauge is two pictures with the same sprite and rectangle: a dim back and a partly filled
// copy. The percentages are separate fixed texts, so a change to a fill amount needs its label
// changed by hand: 0.65 goes with 65%.
void BuildFills(GameObject& panel, const ShowcaseArt& art) {
    Picture(UiNode(panel, "Bar back", {0.5f, 0.5f}, {-70.0f, 140.0f}, {300.0f, 30.0f}), art.bar,
            Color(0.2f, 0.2f, 0.3f, 1.0f));
    Image& bar =
        Picture(UiNode(panel, "Bar", {0.5f, 0.5f}, {-70.0f, 140.0f}, {300.0f, 30.0f}), art.bar);
    bar.SetImageType(Image::Type::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.65f);
    Label(panel, "65%", {-70.0f, 110.0f}, {300.0f, 28.0f}, 18);

    Picture(UiNode(panel, "Dial back", {0.5f, 0.5f}, {170.0f, 130.0f}, {100.0f, 100.0f}), art.dial,
            Color(1, 1, 1, 0.2f));
    Image& dial =
        Picture(UiNode(panel, "Dial", {0.5f, 0.5f}, {170.0f, 130.0f}, {100.0f, 100.0f}), art.dial);
    dial.SetImageType(Image::Type::Filled);
    dial.SetFillMethod(FillMethod::Radial360);
    dial.SetFillOrigin(2);
    dial.SetFillAmount(0.7f);
    Label(panel, "70%", {170.0f, 130.0f}, {100.0f, 40.0f}, 22);
}

// Returns the button's object because BuildUi passes it on as the place the coins fly from.
GameObject& BuildButton(GameObject& panel, const ShowcaseArt& art) {
    GameObject& buttonObject =
        UiNode(panel, "Button", {0.5f, 0.5f}, {-110.0f, 40.0f}, {200.0f, 70.0f});
    Picture(buttonObject, art.button);
    auto& button = buttonObject.AddComponent<Button>();
    Label(buttonObject, "FIGHT", {0.0f, 0.0f}, {200.0f, 70.0f}, 30);
    Text& counter = Label(panel, "Clicks: 0", {110.0f, 40.0f}, {200.0f, 40.0f}, 22);
    Ref<Text> counterRef(counter);
    // Shared, so that copies of the listener count on the same number and a lambda that is not
    // mutable can still raise it. It is raised before it is shown, so the first click gives 1.
    auto clicks = std::make_shared<int>(0);
    (void)button.OnClick().AddListener([counterRef, clicks] {
        if (counterRef) {
            counterRef->SetText("Clicks: " + std::to_string(++*clicks));
        }
    });
    return buttonObject;
}

// The label is a child of the group, so the half alpha covers the picture and its text together;
// the wrapped text hangs on the panel and stays outside the group.
void BuildGroupAndText(GameObject& panel, const ShowcaseArt& art) {
    GameObject& group =
        UiNode(panel, "Half alpha group", {0.5f, 0.5f}, {0.0f, -50.0f}, {470.0f, 70.0f});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Picture(group, art.band, Color(0.85f, 0.4f, 0.9f, 1.0f));
    Label(group, "Canvas group at half alpha", {0.0f, 0.0f}, {470.0f, 70.0f}, 24);
    Text& wrapped = Label(panel,
                          "Wrapped text: a long sentence flows onto the next lines inside its "
                          "rectangle, each line centred.",
                          {0.0f, -140.0f}, {440.0f, 90.0f}, 20, Color(0.85f, 0.9f, 1.0f));
    wrapped.SetWrap(true);
}

// Both nodes hang on the canvas, not the panel, so the coin icon is placed from the canvas corner.
// Coins start at source and are drawn to the icon.
void BuildCoinFlight(GameObject& canvas, GameObject& source, const ShowcaseArt& art) {
    GameObject& coin = UiNode(canvas, "Coin icon", {1.0f, 1.0f}, {-46.0f, -46.0f}, {56.0f, 56.0f});
    Picture(coin, art.coin);
    GameObject& flight = UiNode(canvas, "Coin flight", {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& emitter = flight.AddComponent<UiParticleEmitter>();
    emitter.Settings().sprite = art.coin;
    emitter.SetEmissionAnchor(&source);
    emitter.SetAttractorTarget(&coin);
    Ref<UiParticleEmitter> emitterRef(emitter);
    flight.AddComponent<ShowcasePulse>(1.1f, [emitterRef] {
        if (emitterRef) {
            // Ends a flight that is still running before a new one starts; the sparks callback
            // above just plays.
            emitterRef->Stop();
            emitterRef->Play();
        }
    });
}

void BuildUi(Scene& scene, const ShowcaseArt& art) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    Label(canvas, "Engine showcase", {0.0f, 430.0f}, {400.0f, 50.0f}, 34);
    GameObject& panel = UiNode(canvas, "Panel", {0.5f, 0.0f}, {0.0f, 220.0f}, {510.0f, 400.0f});
    Picture(panel, art.panel);
    BuildFills(panel, art);
    GameObject& button = BuildButton(panel, art);
    BuildGroupAndText(panel, art);
    BuildCoinFlight(canvas, button, art);
}

}  // namespace

void EngineShowcase::Register(SceneManager& scenes) {
    // A second call changes nothing, and a scene already registered under this name is kept.
    if (!scenes.IsRegistered(SceneName)) {
        // Build index -1 keeps the showcase out of the numbered scenes, so index 0 stays free for
        // the game and the showcase is loaded by name.
        scenes.Register({std::string(SceneName), -1, &EngineShowcase::Build});
    }
}

void EngineShowcase::Build(Scene& scene) {
    RenderModule* render = RenderModule::Find();
    // Without a render module there is no sprite library to take art from, so the scene stays
    // empty.
    if (!render) {
        return;
    }
    const ShowcaseArt art = ShowcaseArt::Define(render->Sprites());
    BuildWorld(scene, art);
    BuildUi(scene, art);
}

}  // namespace Quillbarrow::App
