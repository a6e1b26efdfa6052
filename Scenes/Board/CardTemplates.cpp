/*
 * Defines how the card objects are built and registers their templates by name. CardTemplate makes
 * a builder that assembles outline, background, picture, info pill, mana badge and burst under the
 * root, then hands pointers to them to the card's controller through SetAuthored. Register puts
 * one such template per card name into the content registry and sets the placeholder. The layout
 * is the same for all of them; the controller type makes the difference.
 */
#include "Scenes/Board/CardTemplates.h"

#include <type_traits>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Controllers/BombCardController.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"
#include "Scripts/Concretes/Controllers/CoinCardController.h"
#include "Scripts/Concretes/Controllers/DamageableCardController.h"
#include "Scripts/Concretes/Controllers/HealthCardController.h"
#include "Scripts/Concretes/Controllers/PlaceholderCardController.h"
#include "Scripts/Concretes/Handlers/CardTriggerPhysicsHandler.h"
#include "Scripts/Concretes/Handlers/InsideSpriteAnimationHandler.h"

namespace Quillbarrow::Scenes::Board {

namespace {

using Controllers::CardController;

constexpr float CardSize = 1.0f;  // world units; the cells stand 1.1 apart
// The inner sprite's trigger: small enough to touch only the cell it stands in, so the picture
// squashes each time the card drops into a cell.
constexpr float TriggerSize = 0.5f;

// The handler is given the collider, so the collider is made first. As a trigger it reports
// touches without blocking movement.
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
        // The name must not be null: its first character decides between a named sprite and the
        // library's missing one. Without a library no sprite is set at all.
        renderer.SetSprite(*sprite ? sprites->Get(sprite) : sprites->Missing());
    }
    renderer.SetSize(size);
    renderer.SetSortingLayer(SortingLayers::Card);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Adds the text to the given object instead of a child, so it moves and is switched off together
// with the pill or badge it stands on.
Engine::TextRenderer& AddText(Engine::GameObject& object, float fontSize, Engine::Float2 box,
                              int order) {
    auto& text = object.AddComponent<Engine::TextRenderer>();
    text.SetFontSize(fontSize);
    text.SetBoxSize(box);
    text.SetSortingLayer(SortingLayers::Card);
    text.SetSortingOrder(order);
    return text;
}

// The pop's burst: sparks in the card's colour, thrown out and falling, gone in about 0.6 s.
Engine::ParticleEmitter& AddBurst(Engine::GameObject& parent,
                                  const Engine::SpriteLibrary* sprites) {
    auto& emitter = parent.CreateChild("Burst").AddComponent<Engine::ParticleEmitter>();
    emitter.SetSortingLayer(SortingLayers::Effect);
    // A reference into the emitter, so the writes below take effect in place. Fields not set here,
    // such as the lifetime jitter, keep the emitter's defaults.
    Engine::ParticleSettings& look = emitter.Settings();
    look.count = 14;
    look.lifetime = 0.5f;
    look.speedMin = 1.5f;
    look.speedMax = 3.5f;
    look.gravity = -5.0f;
    look.startSize = 0.26f;
    look.endSize = 0.08f;
    if (sprites) {
        look.sprite = sprites->Get("Cards/Spark");
    }
    return emitter;
}

template <class Card>
Controllers::CardTemplate CardTemplate(const std::string& name,
                                       const Engine::SpriteLibrary* sprites) {
    // The builder captures the library pointer and passes it on to each card in parts.sprites, so
    // the library must outlive the template and its cards.
    return Controllers::CardTemplate::Of<Card>(name, [sprites](Engine::GameObject& root,
                                                               Card& card) {
        CardController::Authored parts;
        parts.sprites = sprites;
        parts.backgroundSpriteOutlineRenderer =
            &AddSprite(root, "Outline", sprites, "Cards/Frame", 0, {CardSize, CardSize});
        // Drawn over the outline at nine tenths of its size, which leaves a rim of 0.05 showing on
        // each side.
        parts.backgroundSpriteRenderer = &AddSprite(root, "Background", sprites, "Cards/Background",
                                                    1, {CardSize * 0.9f, CardSize * 0.9f});
        // Until the kind sets it, the picture shows the missing sprite.
        parts.spriteRenderer =
            &AddSprite(root, "Picture", sprites, "", 2, {CardSize * 0.68f, CardSize * 0.68f});
        // The trigger box is added to this same object, so the offset shifts it along with the
        // picture.
        parts.spriteRenderer->Owner().GetTransform().SetLocalPosition({0.0f, 0.06f, 0.0f});
        parts.animationHandler = &AddInsideAnimation(parts.spriteRenderer->Owner());
        // Tests for this exact type: a class derived from DamageableCardController would get no
        // animator. For the other cards parts.animator keeps its default.
        if constexpr (std::is_same_v<Card, Controllers::DamageableCardController>) {
            parts.animator = &parts.spriteRenderer->Owner().AddComponent<Engine::Animator>();
        }

        Engine::SpriteRenderer& infoPill = AddSprite(root, "Info", sprites, "Cards/InfoPill", 3,
                                                     {CardSize * 0.7f, CardSize * 0.26f});
        // Centred 0.34 below the middle and 0.26 high, the pill spans -0.47 to -0.21 and stays
        // just inside the card's lower edge at -0.5.
        infoPill.Owner().GetTransform().SetLocalPosition({0.0f, -0.34f, 0.0f});
        parts.infoText = &AddText(infoPill.Owner(), 0.22f, {0.7f, 0.26f}, 4);

        Engine::SpriteRenderer& manaBadge = AddSprite(root, "Mana", sprites, "Cards/ManaBadge", 3,
                                                      {CardSize * 0.34f, CardSize * 0.34f});
        // With a width of 0.34 the badge reaches x = -0.5 and y = 0.5, flush with the card's top
        // left corner.
        manaBadge.Owner().GetTransform().SetLocalPosition({-0.33f, 0.33f, 0.0f});
        parts.manaObject = &manaBadge.Owner();
        parts.manaText = &AddText(manaBadge.Owner(), 0.22f, {0.34f, 0.34f}, 4);
        parts.particleSystem = &AddBurst(root, sprites);
        // Comes last, when the pointers gathered one by one above are all filled in.
        card.SetAuthored(parts);
    });
}

template <class Card>
void AddTemplate(Engine::ContentRegistry& names, const std::string& name,
                 const Engine::SpriteLibrary* sprites) {
    names.Add(name, CardTemplate<Card>(name, sprites));
}

}  // namespace

void CardTemplates::Register(Engine::ContentRegistry& names, const Engine::SpriteLibrary* sprites) {
    using Controllers::CardTemplate;
    // SoldierCard is the first name added, so finding it means an earlier call has filled this
    // registry. The templates then keep the library pointer of that call, and the one passed now
    // is ignored.
    if (names.Find<CardTemplate>("Cards/SoldierCard")) {
        return;
    }
    // Soldiers and heroes use the same controller, so both get the animator.
    AddTemplate<Controllers::DamageableCardController>(names, "Cards/SoldierCard", sprites);
    AddTemplate<Controllers::DamageableCardController>(names, "Cards/HeroCard", sprites);
    AddTemplate<Controllers::HealthCardController>(names, "Cards/HealthCard", sprites);
    AddTemplate<Controllers::CoinCardController>(names, "Cards/CoinCard", sprites);
    AddTemplate<Controllers::BonusCardController>(names, "Cards/BonusCard", sprites);
    AddTemplate<Controllers::BombCardController>(names, "Cards/BombCard", sprites);
    // The picture keeps the template's missing-sprite square: plain to see on the board.
    names.SetPlaceholder(Board::CardTemplate<Controllers::PlaceholderCardController>(
        "(missing card template)", sprites));
}

}  // namespace Quillbarrow::Scenes::Board
