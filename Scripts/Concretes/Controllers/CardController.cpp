/*
 * Keeps the data, look and pop sequence shared by board cards, leaving the picture and the effect
 * to subclasses. Soldier data comes first: its level gives the colour, and the colour selects the
 * stats, price and gem. While a chain is drawn the card is highlighted, and Release then freezes
 * the bonus and gate it pays with. A pop runs the subclass effect if the gate is open and
 * afterwards asks the card service to drop the card from its list. Parts of the object tree are
 * optional, so each use tests the reference first.
 */
#include "Scripts/Concretes/Controllers/CardController.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"
#include "Scripts/Concretes/Controllers/NodeController.h"

namespace Quillbarrow::Controllers {

namespace {

// InfoText and ManaText return a reference, so their empty result needs an object that outlives
// the call.
const std::string NoText;

// The order of the arguments matters: a hero type passed as the card matches no pair, so hero
// cards get no boost from this.
bool IsHeroPair(Enums::SoldierType card, Enums::SoldierType hero) {
    using Enums::SoldierType;
    return (card == SoldierType::HumanWarrior && hero == SoldierType::HumanHeroWarrior) ||
           (card == SoldierType::ElfArcher && hero == SoldierType::ElfHeroArcher) ||
           (card == SoldierType::Wizard && hero == SoldierType::WizardHero);
}

}  // namespace

void CardController::SetAuthored(const Authored& authored) {
    _animationHandler = authored.animationHandler;
    _particleSystem = authored.particleSystem;
    _animator = authored.animator;
    _spriteRenderer = authored.spriteRenderer;
    _backgroundSpriteRenderer = authored.backgroundSpriteRenderer;
    _backgroundSpriteOutlineRenderer = authored.backgroundSpriteOutlineRenderer;
    _infoText = authored.infoText;
    _manaText = authored.manaText;
    _manaObject = authored.manaObject;
    _sprites = authored.sprites;
    if (Engine::SpriteRenderer* picture = authored.spriteRenderer;
        picture && authored.animator && authored.sprites) {
        // The callback captures the picture and library pointers rather than this card, so both
        // must stay alive for as long as the animator can call it.
        authored.animator->BindSprite(
            *picture, [picture, sprites = authored.sprites](const std::string& name) {
                picture->SetSprite(sprites->Get(name));
            });
    }
}

void CardController::Constructor(Abstracts::Services::IColorService& colorService) {
    _colorService = &colorService;
}

void CardController::Init(Abstracts::Services::ICardService& cardService) {
    _cardService = &cardService;
    // An OnEnable that ran before the service was set could not register the card, so it is
    // registered here too.
    _cardService->AddCardToList(*this);
}

void CardController::SetSoldierDataToCard(ScriptableObjects::SoldierDataContainerSO* data) {
    _soldierDataContainer = data;
    if (_manaText && data) {
        _manaText->SetText(std::to_string(data->Mana()));
    }
    SetSoldierDataToCard();
}

void CardController::SetSoldierDataToCard() {
    if (!_soldierDataContainer) {
        Engine::Log::Warning("Soldier Data is empty!!! (" + Owner().Name() + ")");
        return;
    }
    // The level is used directly as the colour's numeric value, so the values of ColorName must
    // stay in step with the levels.
    _colorName = static_cast<Enums::ColorName>(_soldierDataContainer->Level());
    AnimationOrSprite();
    // When the container has no model for this colour, the previous stats, price and gem stay, and
    // the text below shows the previous damage.
    if (const Models::SoldierModel* model =
            _soldierDataContainer->GetSoldierModelByColorName(_colorName)) {
        _stats = model->Stats;
        _price = model->Price;
        _gem = model->Gem;
    }
    if (_backgroundSpriteRenderer) {
        _backgroundSpriteRenderer->SetColor(_colorService
                                                ? _colorService->GetColorByColorName(_colorName)
                                                : Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(_stats.Damage));
    SetInfoText(text);
}

// The boost comes from the hero's Blue model, whatever the hero's level. A null hero leaves the
// old _heroStats in place, but CanIncreaseValue tests _heroCardData first and so adds nothing.
void CardController::SetHeroCardData(ScriptableObjects::SoldierDataContainerSO* hero) {
    _heroCardData = hero;
    if (!hero) {
        return;
    }
    if (const Models::SoldierModel* blue =
            hero->GetSoldierModelByColorName(Enums::ColorName::Blue)) {
        _heroStats = blue->Stats;
    }
}

void CardController::EnableStart() {
    _canStart = true;
    if (_infoText) {
        _infoText->Owner().SetActive(false);
    }
    if (_manaObject) {
        _manaObject->SetActive(true);
    }
}

void CardController::EnableStop() {
    _canStart = false;
    if (_infoText) {
        _infoText->Owner().SetActive(true);
    }
    if (_manaObject) {
        _manaObject->SetActive(false);
    }
}

void CardController::UpOrderSprites() {
    _isHighlighted = true;
    SetOutlineEnabled(true);
    SetInsideEnabled(true);
    ScaleCard(HighlightScale);
}

void CardController::DownOrderSprites() {
    _isHighlighted = false;
    SetOutlineEnabled(false);
    SetInsideEnabled(false);
    ScaleCard(1.0f);
}

void CardController::SetOutlineEnabled(bool enabled) {
    if (!_backgroundSpriteOutlineRenderer) {
        return;
    }
    // The renderer's current block is read before the write, so that only the outline value
    // changes and other properties set on it are kept.
    _backgroundSpriteOutlineRenderer->GetPropertyBlock(_outlineMpb);
    _outlineMpb.SetFloat(PROPERTY_NAME_OUTLINE, enabled ? 1.0f : 0.0f);
    _backgroundSpriteOutlineRenderer->SetPropertyBlock(_outlineMpb);
}

void CardController::SetInsideEnabled(bool enabled) {
    if (!_backgroundSpriteRenderer) {
        return;
    }
    _backgroundSpriteRenderer->GetPropertyBlock(_insideMpb);
    _insideMpb.SetFloat(PROPERTY_NAME_INSIDE, enabled ? InsideHighlight : 0.0f);
    _backgroundSpriteRenderer->SetPropertyBlock(_insideMpb);
}

// The running tween is killed first; otherwise a quick highlight and release would leave two
// tweens driving the same scale.
void CardController::ScaleCard(float targetScale) {
    _scaleTween.Kill();
    _scaleTween = Engine::Tweens::Scale(GetTransform(), targetScale, ScaleSeconds)
                      .SetEase(Engine::Ease::OutQuad)
                      .BindTo(Lifetime())
                      .OnComplete([this] { _scaleTween = {}; });
}

// The chain bonus is clamped to 0 before the hero boost is added, so a negative bonus can't eat
// into the boost. For example, a bonus of 0.3 with a matching hero boost of 0.2 gives 0.5, and a
// bonus of -0.3 gives 0.2.
float CardController::CanIncreaseValue() const {
    float value = _isReleased ? _releasedBonus : BonusCardController::BonusValue;
    value = std::max(0.0f, value);
    if (_heroCardData && _soldierDataContainer &&
        IsHeroPair(_soldierDataContainer->SoldierType(), _heroCardData->SoldierType())) {
        value += _heroStats.DamageBoots;
    }
    return value;
}

void CardController::Release(float bonusValue) {
    _isReleased = true;
    _releasedBonus = std::max(0.0f, bonusValue);
    _releasedCanStart = _canStart;
}

// A released card goes by the gate copied in Release, so an EnableStop between release and pop
// doesn't cancel its effect. A closed gate skips the effect only; the destroy methods still remove
// the card.
Engine::Task<> CardController::HandleOnCardTriggered() {
    if (_isReleased ? _releasedCanStart : _canStart) {
        co_await HandleOnProcessCompleted();
    }
}

Engine::Task<> CardController::DestroyMeAsync() {
    co_await HandleOnCardTriggered();
    co_await Engine::Delay(PopDelayMilliseconds);
    DestroyMeImmediately();
}

Engine::Task<> CardController::DestroyMeFasterAsync() {
    co_await HandleOnCardTriggered();
    DestroyMeImmediately();
}

// OnDisable makes the same request, so the service can be asked more than once to remove one card.
// Without a service this does nothing.
void CardController::DestroyMeImmediately() {
    if (_cardService) {
        _cardService->RemoveCardFromList(*this);
    }
}

bool CardController::CanMerge() const {
    return _soldierDataContainer &&
           _soldierDataContainer->Level() < ScriptableObjects::SoldierDataContainerSO::MaxLevel;
}

Abstracts::Controllers::ICardHolderController* CardController::CurrentNode() const {
    return _currentNode.Get();
}

void CardController::SetCurrentNode(NodeController* node) {
    _currentNode = node;
}

const std::string& CardController::InfoText() const {
    return _infoText ? _infoText->Text() : NoText;
}

const std::string& CardController::ManaText() const {
    return _manaText ? _manaText->Text() : NoText;
}

void CardController::Start() {
    _canStart = true;
}

void CardController::OnEnable() {
    // OnDisable can stop a scale tween halfway, so a card that is enabled again has to be put back
    // to its normal size.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_cardService) {
        _cardService->AddCardToList(*this);
    }
}

void CardController::OnDisable() {
    _scaleTween.Kill();
    if (_cardService) {
        _cardService->RemoveCardFromList(*this);
    }
}

void CardController::SetInfoText(const std::string& text) {
    if (_infoText) {
        _infoText->SetText(text);
    }
}

void CardController::PlayParticles(bool withChildren) {
    Engine::ParticleEmitter* particles = _particleSystem.Get();
    if (!particles) {
        return;
    }
    // Clearing the reference makes the burst a one-time thing: a second call finds no emitter and
    // returns.
    _particleSystem = nullptr;
    if (_backgroundSpriteRenderer) {
        // Lighter than the card, so the sparks read against the dark board.
        Engine::Color colour =
            Engine::Lerp(_backgroundSpriteRenderer->Color(), Engine::Color::White(), 0.45f);
        // The blend also mixes the alpha, so it is set back to opaque in case the background is
        // transparent.
        colour.a = 1.0f;
        particles->Settings().startColor = colour;
    }
    particles->Owner().SetParent(nullptr);
    particles->SetDestroyOwnerWhenDone(true);
    particles->Play(withChildren);
}

void CardController::PlayKindAnimation() {
    if (_animator && _soldierDataContainer) {
        _animator->SetController(_soldierDataContainer->AnimatorOverride());
    }
}

void CardController::ShowKindSprite() {
    if (_spriteRenderer && _soldierDataContainer) {
        _spriteRenderer->SetSprite(_soldierDataContainer->Sprite());  // resolved when it loaded
    }
}

}  // namespace Quillbarrow::Controllers
