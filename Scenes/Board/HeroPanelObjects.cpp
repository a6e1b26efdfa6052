/*
 * Builds the menu's row of hero cards on a canvas of its own. Add makes the canvas, a centred
 * panel and the title, then calls AddHeroCard once per index; the images, texts and button of a
 * card are gathered in an Authored record, which is moved into that card's controller. The
 * controllers' pointers go on to one manager on the canvas, so the cards have to exist before the
 * manager does. Card texts are made without content here and left to the controllers.
 */
#include "Scenes/Board/HeroPanelObjects.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"

namespace Quillbarrow::Scenes::Board {

namespace {

constexpr float CardWidth = 160.0f;
constexpr float CardHeight = 300.0f;

Engine::GameObject& AddRect(Engine::GameObject& parent, const std::string& name,
                            Engine::Float2 position, Engine::Float2 size) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Both anchors are the parent's centre, so position is an offset from there and the size delta
    // is the full size.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::Sprite Find(const Engine::SpriteLibrary* sprites, const char* name) {
    // Without a sprite library the result is a default Sprite, so the panel can be built with no
    // render module.
    return sprites ? sprites->Get(name) : Engine::Sprite{};
}

Engine::Text& AddText(Engine::GameObject& parent, const std::string& name, Engine::Float2 position,
                      Engine::Float2 size, int fontSize, Engine::Color color) {
    auto& text = AddRect(parent, name, position, size).AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    return text;
}

Uis::HeroCardUiController& AddHeroCard(Engine::GameObject& panel, int index,
                                       const Engine::SpriteLibrary* sprites) {
    // Centres the row on card 1: with a width of 160 and a gap of 12, cards 0, 1 and 2 stand at x
    // -172, 0 and 172 and span 504 of the panel's 540. Another HeroCardCount needs another offset
    // than 1.
    const float x = (static_cast<float>(index) - 1.0f) * (CardWidth + 12.0f);
    Engine::GameObject& card =
        AddRect(panel, "HeroCard" + std::to_string(index), {x, 0.0f}, {CardWidth, CardHeight});
    card.AddComponent<Engine::Image>().SetSprite(Find(sprites, "Heroes/Panel"));

    Uis::HeroCardUiController::Authored authored;
    authored.id = index;
    authored.key = "hero_card_" + std::to_string(index);
    authored.sprites = sprites;
    authored.centerImage =
        &AddRect(card, "Picture", {0.0f, 70.0f}, {120.0f, 120.0f}).AddComponent<Engine::Image>();
    authored.soldierInfo = &AddText(card, "Info", {0.0f, -40.0f}, {CardWidth - 16.0f, 90.0f}, 13,
                                    Engine::Color::FromBytes(230, 232, 245));
    // The 28 px square has its centre at (58, 128) from the card's centre, which leaves 8 px to
    // the right and top edges.
    Engine::GameObject& check = AddRect(
        card, "Check", {CardWidth * 0.5f - 22.0f, CardHeight * 0.5f - 22.0f}, {28.0f, 28.0f});
    authored.checkUnCheckImage = &check.AddComponent<Engine::Image>();
    authored.checkSprite = Find(sprites, "Heroes/Check");
    authored.uncheckSprite = Find(sprites, "Heroes/Uncheck");
    Engine::GameObject& button =
        AddRect(card, "Button", {0.0f, -118.0f}, {CardWidth - 24.0f, 44.0f});
    authored.buttonImage = &button.AddComponent<Engine::Image>();
    authored.button = &button.AddComponent<Engine::Button>();
    authored.selectSprite = Find(sprites, "Heroes/SelectButton");
    authored.unselectSprite = Find(sprites, "Heroes/SelectedButton");
    authored.buttonText = &AddText(button, "Label", {0.0f, 0.0f}, {CardWidth - 24.0f, 44.0f}, 18,
                                   Engine::Color::White());
    // Shown by the menu tutorial, which gives it its sprites.
    Engine::GameObject& finger = AddRect(button, "Finger", {0.0f, 44.0f}, {48.0f, 48.0f});
    // The finger overlaps the button's upper edge, so it must not take the pointer hits meant for
    // the button.
    finger.AddComponent<Engine::Image>().SetRaycastTarget(false);
    finger.SetActive(false);
    authored.fingerImage = &finger;
    return card.AddComponent<Uis::HeroCardUiController>(std::move(authored));
}

}  // namespace

void HeroPanelObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    // The render module read every sprite file when it was made.
    const Engine::SpriteLibrary* sprites = services.render ? &services.render->Sprites() : nullptr;
    Engine::GameObject& canvas = scene.CreateObject("HeroPanel");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(5);
    Engine::GameObject& panel = AddRect(canvas, "Heroes", {0.0f, -120.0f}, {540.0f, CardHeight});
    AddText(canvas, "Title", {0.0f, 60.0f}, {400.0f, 40.0f}, 28,
            Engine::Color::FromBytes(255, 214, 90))
        .SetText("HEROES");
    std::vector<Uis::HeroCardUiController*> cards;
    for (int i = 0; i < HeroCardCount; ++i) {
        cards.push_back(&AddHeroCard(panel, i, sprites));
    }
    canvas.AddComponent<Uis::HeroCardUiManager>(std::move(cards));
}

}  // namespace Quillbarrow::Scenes::Board
