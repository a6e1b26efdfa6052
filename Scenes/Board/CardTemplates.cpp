#include "Scenes/Board/CardTemplates.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Controllers/BombCardController.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"
#include "Scripts/Concretes/Controllers/CoinCardController.h"
#include "Scripts/Concretes/Controllers/DamageableCardController.h"
#include "Scripts/Concretes/Controllers/HealthCardController.h"
#include "Scripts/Concretes/Handlers/CardTriggerPhysicsHandler.h"
#include "Scripts/Concretes/Handlers/InsideSpriteAnimationHandler.h"

namespace Quillbarrow::Scenes::Board {

namespace {

using Controllers::CardController;

constexpr float CardSize = 1.0f;  // world units; the cells stand 1.1 apart
// The inner sprite's trigger: small enough to touch only the cell it stands in, so the picture
// squashes each time the card drops into a cell.
constexpr float TriggerSize = 0.5f;

Handlers::InsideSpriteAnimationHandler& AddInsideAnimation(Engine::GameObject& picture) {
    auto& collider = picture.AddComponent<Engine::BoxCollider2D>();
    collider.SetSize({TriggerSize, TriggerSize});
    collider.SetIsTrigger(true);
    picture.AddComponent<Handlers::CardTriggerPhysicsHandler>();
    auto& handler = picture.AddComponent<Handlers::InsideSpriteAnimationHandler>();
    handler.SetCollider(&collider);
    return handler;
}

Engine::SpriteRenderer& AddSprite(Engine::GameObject& parent, const char* name,
                                  const Engine::SpriteLibrary* sprites, const char* sprite,
                                  int order, Engine::Float2 size) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    if (sprites) {
        renderer.SetSprite(sprites->Get(sprite));
    }
    renderer.SetSize(size);
    renderer.SetSortingLayer(SortingLayers::Card);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::TextRenderer& AddText(Engine::GameObject& object, float fontSize, Engine::Float2 box,
                              int order) {
    auto& text = object.AddComponent<Engine::TextRenderer>();
    text.SetFontSize(fontSize);
    text.SetBoxSize(box);
    text.SetSortingLayer(SortingLayers::Card);
    text.SetSortingOrder(order);
    return text;
}

template <class Card>
Engine::ComponentTemplate<CardController> CardTemplate(const std::string& name,
                                                       const Engine::SpriteLibrary* sprites) {
    return Engine::ComponentTemplate<CardController>::Of<Card>(
        name, [sprites](Engine::GameObject& root, Card& card) {
            CardController::Authored parts;
            parts.sprites = sprites;
            parts.backgroundSpriteOutlineRenderer =
                &AddSprite(root, "Outline", sprites, "Cards/Frame", 0, {CardSize, CardSize});
            parts.backgroundSpriteRenderer =
                &AddSprite(root, "Background", sprites, "Cards/Background", 1,
                           {CardSize * 0.9f, CardSize * 0.9f});
            parts.spriteRenderer = &AddSprite(root, "Picture", sprites, "White", 2,
                                              {CardSize * 0.68f, CardSize * 0.68f});
            parts.spriteRenderer->Owner().GetTransform().SetLocalPosition({0.0f, 0.06f, 0.0f});
            parts.animationHandler = &AddInsideAnimation(parts.spriteRenderer->Owner());

            Engine::SpriteRenderer& infoPill = AddSprite(root, "Info", sprites, "Cards/InfoPill", 3,
                                                         {CardSize * 0.7f, CardSize * 0.26f});
            infoPill.Owner().GetTransform().SetLocalPosition({0.0f, -0.34f, 0.0f});
            parts.infoText = &AddText(infoPill.Owner(), 0.22f, {0.7f, 0.26f}, 4);

            Engine::SpriteRenderer& manaBadge = AddSprite(root, "Mana", sprites, "Cards/ManaBadge",
                                                          3, {CardSize * 0.34f, CardSize * 0.34f});
            manaBadge.Owner().GetTransform().SetLocalPosition({-0.33f, 0.33f, 0.0f});
            parts.manaObject = &manaBadge.Owner();
            parts.manaText = &AddText(manaBadge.Owner(), 0.22f, {0.34f, 0.34f}, 4);
            card.SetAuthored(parts);
        });
}

}  // namespace

CardTemplates::Templates CardTemplates::All(const Engine::SpriteLibrary* sprites) {
    Templates all;
    all["Cards/SoldierCard"] =
        CardTemplate<Controllers::DamageableCardController>("Cards/SoldierCard", sprites);
    all["Cards/HeroCard"] =
        CardTemplate<Controllers::DamageableCardController>("Cards/HeroCard", sprites);
    all["Cards/HealthCard"] =
        CardTemplate<Controllers::HealthCardController>("Cards/HealthCard", sprites);
    all["Cards/CoinCard"] =
        CardTemplate<Controllers::CoinCardController>("Cards/CoinCard", sprites);
    all["Cards/BonusCard"] =
        CardTemplate<Controllers::BonusCardController>("Cards/BonusCard", sprites);
    all["Cards/BombCard"] =
        CardTemplate<Controllers::BombCardController>("Cards/BombCard", sprites);
    return all;
}

}  // namespace Quillbarrow::Scenes::Board
