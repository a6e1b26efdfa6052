/*
 * Adds the two objects of the chain input to a scene: a player controller fed from a JSON file,
 * and a mana bar on its own canvas. The controller's fields are read first and completed with a
 * layer mask in code, then moved into the component. The bar's fill image and text are made before
 * the bar's controller, which is handed both.
 */
#include "Scenes/Chain/ChainObjects.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Controllers/ManaBarController.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"

namespace Quillbarrow::Scenes::Chain {

namespace {

Engine::RectTransform& Stretch(Engine::GameObject& object, Engine::Float2 min, Engine::Float2 max,
                               Engine::Float2 inset = {}) {
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(min, max);
    // With stretched anchors the size delta is added to the parent's size, so an inset of 3
    // becomes -6, which is 3 off at either side.
    rect.SetSizeDelta({-2.0f * inset.x, -2.0f * inset.y});
    return rect;
}

void AddManaBar(Engine::Scene& scene) {
    Engine::GameObject& canvas = scene.CreateObject("ManaBar");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(10);
    Engine::GameObject& bar = canvas.CreateChild("Bar");
    auto& rect = bar.AddComponent<Engine::RectTransform>();
    // Stretched along the bottom edge with 8 px free at left and right. The pivot is at the
    // bottom, so the height of 30 - 6 = 24 runs from y 3 to 27 within the 30 px strip.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({-16.0f, ChainObjects::ManaBarHeight - 6.0f});
    rect.SetAnchoredPosition({0.0f, 3.0f});
    bar.AddComponent<Engine::Image>().SetColor(Engine::Color::FromBytes(14, 18, 40));

    Engine::GameObject& fillObject = bar.CreateChild("Fill");
    Stretch(fillObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 3.0f});
    auto& fill = fillObject.AddComponent<Engine::Image>();
    fill.SetColor(Engine::Color::FromBytes(64, 150, 255));
    // Filled, so the bar's length can follow a fraction without resizing the rect.
    fill.SetImageType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);

    Engine::GameObject& textObject = bar.CreateChild("Text");
    Stretch(textObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& text = textObject.AddComponent<Engine::Text>();
    text.SetFontSize(18);
    text.SetColor(Engine::Color::White());
    text.SetRaycastTarget(false);
    bar.AddComponent<Controllers::ManaBarController>(fill, std::vector<Engine::Text*>{&text});
}

}  // namespace

void ChainObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    const auto text = services.resources.ReadText(FieldsPath);
    // A file that cannot be read is passed on as empty text, so ReadFields has to cope with that.
    auto fields = Controllers::PlayerController::ReadFields(text.value_or(""), FieldsPath);
    fields.LayerMask = Engine::LayerMask::Of({Controllers::NodeController::ColliderLayer});
    // The shop's panel covers the board, so the object the shop moves is the controller's own:
    // moving the board would shift the cards whose moves into their cells are under way.
    scene.CreateObject("PlayerController")
        .AddComponent<Controllers::PlayerController>(std::move(fields));
    AddManaBar(scene);
}

}  // namespace Quillbarrow::Scenes::Chain
