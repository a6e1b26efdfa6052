/*
 * Creates the tutorial objects of the battle and menu scenes from their content files and gives
 * each scene one manager holding its tutorials in file order. In the battle, each tutorial owns a
 * hidden world finger plus an overlay that shows it above the UI. In the menu, tutorials own no
 * finger; the fingers belonging to the menu's buttons are moved and turned instead. That last step
 * looks the menu up in the scene, so the menu has to be built before AddMenu is called.
 */
#include "Scenes/Tutorials/TutorialObjects.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/SceneSprites.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Controllers/BattlePageController.h"
#include "Scripts/Concretes/Managers/MenuManager.h"
#include "Scripts/Concretes/Tutorials/FingerOverlay.h"
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"
#include "Scripts/Concretes/Tutorials/MenuClickButtonTutorialController.h"
#include "Scripts/Concretes/Tutorials/MenuInfoModelReader.h"
#include "Scripts/Concretes/Tutorials/TutorialManager.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"

namespace Quillbarrow::Scenes::Tutorials {

namespace {

using Abstracts::Tutorials::TutorialController;

// The first finger sprite serves as the probe for the whole file. Null when nothing is drawn, and
// callers then leave the finger sprites empty.
const Engine::SpriteLibrary* EnsureSprites(const SceneServices& services) {
    return EnsureSpriteFile(services, TutorialObjects::SpritesPath, TutorialObjects::Finger1);
}

// The tutorial's finger, hidden until a step shows it.
TutorialController::Fields FingerFields(Engine::GameObject& tutorial, std::string key,
                                        const Engine::SpriteLibrary* sprites) {
    Engine::GameObject& finger = tutorial.CreateChild("Finger");
    auto& renderer = finger.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSize({1.0f, 1.0f});
    renderer.SetSortingLayer(SortingLayers::Effect);
    renderer.SetSortingOrder(TutorialObjects::FingerSortingOrder);
    // The two empty values are the finger sprites, filled below only when there is a sprite
    // library.
    TutorialController::Fields fields{std::move(key), &finger, &renderer, {}, {}};
    if (sprites) {
        fields.finger1 = sprites->Get(TutorialObjects::Finger1);
        fields.finger2 = sprites->Get(TutorialObjects::Finger2);
        renderer.SetSprite(fields.finger1);
    }
    // Hidden only after its renderer is set up, so a step has just to activate it.
    finger.SetActive(false);
    return fields;
}

// The finger drawn above the UI: an always-active holder with the overlay and its image.
void AddOverlay(Engine::GameObject& canvas, const TutorialController::Fields& fields) {
    Engine::GameObject& holder = canvas.CreateChild("Finger");
    auto& area = holder.AddComponent<Engine::RectTransform>();  // the whole canvas
    // Anchors on opposite corners with no size delta make the holder exactly as large as the
    // canvas, whatever its size.
    area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.SetSizeDelta({0.0f, 0.0f});
    Engine::GameObject& picture = holder.CreateChild("FingerImage");
    auto& rect = picture.AddComponent<Engine::RectTransform>();
    // Anchored to the bottom left corner, the image takes its position as plain canvas coordinates
    // from there.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    auto& image = picture.AddComponent<Engine::Image>();
    // Both references are followed at once, so fields must come from FingerFields; the menu's
    // fields leave them empty.
    holder.AddComponent<Quillbarrow::Tutorials::FingerOverlay>(
        *fields.finger.Get(), *fields.fingerSpriteRenderer.Get(), image);
}

// Puts a target's finger beside its target, at an anchor of the target's rectangle, turned
// (degrees, counter-clockwise) from pointing down.
void PlaceFinger(Engine::GameObject* finger, Engine::Float2 anchor, Engine::Float2 position,
                 float rotation) {
    // A null finger, or one without a rectangle, is left as it is.
    auto* rect = finger ? finger->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    // Turning is counter-clockwise from pointing down, so -90 points left and 180 points up.
    finger->GetTransform().SetLocalRotation(rotation);
}

// The fingers that would cover text from above their targets point from elsewhere: the battle
// button's from its right, clear of the chapter's lines above it; the first hero's up from below
// its button, clear of the hero's description.
void PlaceMenuFingers(Engine::Scene& scene) {
    const auto* menu = scene.FindFirst<Managers::MenuManager>();
    if (!menu) {
        return;
    }
    // Every link from the menu to a finger may be null; a break in one chain skips that finger and
    // leaves the other chain to run.
    const Controllers::BattlePageController* page = menu->BattlePage();
    const Uis::BattleNavigationButton* battle = page ? page->BattleButton() : nullptr;
    if (Engine::Image* finger = battle ? battle->FingerImage() : nullptr) {
        // Turned sideways, the finger's height runs along x, so half of it plus 8 leaves a gap of
        // 8 beside the button: a finger 64 high is centred 40 pixels right of the edge.
        const float half = finger->Owner().GetComponent<Engine::RectTransform>()->Size().y / 2.0f;
        PlaceFinger(&finger->Owner(), {1.0f, 0.5f}, {half + 8.0f, 0.0f}, -90.0f);
    }
    const Uis::HeroCardUiManager* heroes = menu->HeroCardUiManager();
    const Uis::HeroCardUiController* hero = heroes ? heroes->TutorialHero() : nullptr;
    if (Engine::GameObject* finger = hero ? hero->FingerImage() : nullptr) {
        // Half the height below the bottom edge brings the upturned finger's upper end to that
        // edge: 64 high means centred 32 below it.
        const float half = finger->GetComponent<Engine::RectTransform>()->Size().y / 2.0f;
        PlaceFinger(finger, {0.5f, 0.0f}, {0.0f, -half}, 180.0f);
    }
}

}  // namespace

void TutorialObjects::AddGame(Engine::Scene& scene, const SceneServices& services) {
    const Engine::SpriteLibrary* sprites = EnsureSprites(services);
    // A missing file reads as none, reported by the reader.
    const auto text = services.resources.ReadText(GameTutorialsPath);
    // Tutorials and their world fingers hang under this root, while the overlays share a separate
    // canvas, because they are drawn in UI space.
    Engine::GameObject& root = scene.CreateObject("Tutorials");
    Engine::GameObject& canvas = scene.CreateObject("TutorialFingerCanvas");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(FingerCanvasSortingOrder);
    std::vector<Engine::Ref<TutorialController>> tutorials;
    for (auto& authored :
         Quillbarrow::Tutorials::WaveInfoModelReader::Read(text.value_or(""), GameTutorialsPath)) {
        Engine::GameObject& object = root.CreateChild(authored.key);
        TutorialController::Fields fields = FingerFields(object, authored.key, sprites);
        // Has to come before the fields are moved into the controller, as the overlay is built
        // from their finger and renderer.
        AddOverlay(canvas, fields);
        tutorials.emplace_back(
            &object.AddComponent<Quillbarrow::Tutorials::Level1TutorialController>(
                std::move(fields), std::move(authored.steps)));
    }
    // The manager takes over the whole list, so it is added once the loop has collected every
    // tutorial.
    root.AddComponent<Quillbarrow::Tutorials::TutorialManager>(std::move(tutorials));
}

void TutorialObjects::AddMenu(Engine::Scene& scene, const SceneServices& services) {
    const Engine::SpriteLibrary* sprites = EnsureSprites(services);
    const auto text = services.resources.ReadText(MenuTutorialsPath);
    // Warns here and then reads an empty object, so a missing file gives this one message and the
    // setup below carries on.
    if (!text) {
        Engine::Log::Warning(std::string(MenuTutorialsPath) + ": missing; no menu tutorial.");
    }
    Engine::GameObject& root = scene.CreateObject("Tutorials");
    std::vector<Engine::Ref<TutorialController>> tutorials;
    for (auto& authored : Quillbarrow::Tutorials::MenuInfoModelReader::Read(text.value_or("{}"),
                                                                            MenuTutorialsPath)) {
        Engine::GameObject& object = root.CreateChild(authored.key);
        // Finger and renderer stay empty, since menu steps point with the fingers of their
        // targets.
        TutorialController::Fields fields{authored.key, {}, {}, {}, {}};
        if (sprites) {
            fields.finger1 = sprites->Get(Finger1);
            fields.finger2 = sprites->Get(Finger2);
        }
        tutorials.emplace_back(
            &object.AddComponent<Quillbarrow::Tutorials::MenuClickButtonTutorialController>(
                std::move(fields), std::move(authored.steps)));
    }
    root.AddComponent<Quillbarrow::Tutorials::TutorialManager>(std::move(tutorials));
    // Runs even when no tutorial was read, and does nothing if the scene holds no menu manager.
    PlaceMenuFingers(scene);
}

}  // namespace Quillbarrow::Scenes::Tutorials
