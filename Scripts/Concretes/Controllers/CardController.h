#pragma once

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abstracts/Controllers/ICardController.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IColorService.h"
#include "Scripts/Concretes/Handlers/InsideSpriteAnimationHandler.h"
#include "Scripts/Concretes/Models/SoldierStats.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

namespace Quillbarrow::Controllers {

class NodeController;

// A card standing in a board cell. Its kind gives its colour (the kind's level) and its stats;
// a chain or a bomb pops it, which runs its effect and removes it. One subclass per effect.
class CardController : public Engine::Component,
                       public Engine::IInjectable,
                       public Abstracts::Controllers::ICardController {
public:
    static constexpr std::string_view PROPERTY_NAME_OUTLINE = "_OutlineAlpha";
    static constexpr std::string_view PROPERTY_NAME_INSIDE = "_OverlayBlend";
    static constexpr float InsideHighlight = 0.413f;
    static constexpr float HighlightScale = 1.1f;
    static constexpr float ScaleSeconds = 0.1f;
    static constexpr int PopDelayMilliseconds = 50;

    // The parts of the card's object tree, filled by its template.
    struct Authored {
        Handlers::InsideSpriteAnimationHandler* animationHandler = nullptr;
        Engine::ParticleEmitter* particleSystem = nullptr;
        Engine::Animator* animator = nullptr;  // on the picture of soldier and hero cards
        Engine::SpriteRenderer* spriteRenderer = nullptr;  // the picture
        Engine::SpriteRenderer* backgroundSpriteRenderer = nullptr;
        Engine::SpriteRenderer* backgroundSpriteOutlineRenderer = nullptr;
        Engine::TextRenderer* infoText = nullptr;  // damage, while stopped
        Engine::TextRenderer* manaText = nullptr;
        Engine::GameObject* manaObject = nullptr;  // mana display, while started
        const Engine::SpriteLibrary* sprites = nullptr;
    };

    // Called by the card's template once its parts are built.
    void SetAuthored(const Authored& authored);

    void Constructor(Abstracts::Services::IColorService& colorService);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &CardController::Constructor);
    }

    void Init(Abstracts::Services::ICardService& cardService);
    void SetSoldierDataToCard(ScriptableObjects::SoldierDataContainerSO* data);
    virtual void SetSoldierDataToCard();
    void MergeCard() override { SetSoldierDataToCard(); }
    void SetHeroCardData(ScriptableObjects::SoldierDataContainerSO* hero);
    void EnableStart();
    void EnableStop();
    void UpOrderSprites() override;
    void DownOrderSprites() override;
    void SetOutlineEnabled(bool enabled);
    void SetInsideEnabled(bool enabled);
    void ScaleCard(float targetScale);
    // The damage multiplier's addend: the chain's bonus, plus the hero's boost for a soldier
    // of the chosen hero's own kind.
    [[nodiscard]] float CanIncreaseValue() const;
    // Fixes what a released chain's card pays with: the chain's bonus (never below 0) and its
    // gate, whatever the board's state does before the card pops.
    void Release(float bonusValue);
    [[nodiscard]] bool IsReleased() const { return _isReleased; }
    // The bonus it was released with; 0 before its release.
    [[nodiscard]] float ReleasedBonus() const { return _releasedBonus; }

    Engine::Task<> HandleOnCardTriggered();
    Engine::Task<> DestroyMeAsync();
    Engine::Task<> DestroyMeFasterAsync();
    void DestroyMeImmediately();

    [[nodiscard]] Engine::LifetimeToken Lifetime() const override { return Component::Lifetime(); }
    [[nodiscard]] Engine::Transform& Transform() const { return GetTransform(); }
    [[nodiscard]] ScriptableObjects::SoldierDataContainerSO* SoldierDataContainer() const override {
        return _soldierDataContainer;
    }
    [[nodiscard]] bool CanMerge() const;
    [[nodiscard]] Enums::ColorName ColorName() const { return _colorName; }
    [[nodiscard]] int Price() const { return _price; }
    void SetPrice(int value) { _price = value; }
    [[nodiscard]] int Gem() const { return _gem; }
    void SetGem(int value) { _gem = value; }
    [[nodiscard]] Abstracts::Controllers::ICardHolderController* CurrentNode() const override;
    [[nodiscard]] NodeController* Node() const { return _currentNode.Get(); }
    void SetCurrentNode(NodeController* node);
    [[nodiscard]] bool IsBusy() const override { return _isBusy; }
    void SetIsBusy(bool value) override { _isBusy = value; }
    // Up after UpOrderSprites, down after DownOrderSprites: a card of a chain being drawn.
    [[nodiscard]] bool IsHighlighted() const { return _isHighlighted; }
    [[nodiscard]] bool CanStart() const { return _canStart; }
    // The board's move of this card into its cell, while it runs.
    [[nodiscard]] Engine::Tween& MoveTween() { return _moveTween; }
    [[nodiscard]] const Models::SoldierStats& Stats() const { return _stats; }
    [[nodiscard]] const std::string& InfoText() const;
    [[nodiscard]] const std::string& ManaText() const;
    [[nodiscard]] Engine::TextRenderer* InfoTextRenderer() const { return _infoText.Get(); }
    [[nodiscard]] Engine::GameObject* ManaObject() const { return _manaObject.Get(); }
    [[nodiscard]] Engine::SpriteRenderer* Background() const {
        return _backgroundSpriteRenderer.Get();
    }
    // The pop's emitter, until the pop sends it off.
    [[nodiscard]] Engine::ParticleEmitter* Particles() const { return _particleSystem.Get(); }
    [[nodiscard]] Engine::Animator* Animator() const { return _animator.Get(); }
    [[nodiscard]] Engine::SpriteRenderer* Picture() const { return _spriteRenderer.Get(); }
    [[nodiscard]] Engine::SpriteRenderer* Outline() const {
        return _backgroundSpriteOutlineRenderer.Get();
    }
    // A card whose object is gone or on its way out.
    [[nodiscard]] static bool Exists(const CardController* card) {
        return card && card->IsAlive() && !card->Owner().IsDestroyPending();
    }

protected:
    virtual void AnimationOrSprite() = 0;
    // The effect of a pop.
    virtual Engine::Task<> HandleOnProcessCompleted() = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInfoText(const std::string& text);
    void ShowKindSprite();
    // Sends the pop's burst in the card's colour from where the card stands. The emitter leaves
    // the card for the scene, so the burst outlives the card, and goes once it has faded.
    void PlayParticles(bool withChildren);
    // Plays the kind's animator override on the picture; the still picture stays where the
    // override has no frames.
    void PlayKindAnimation();
    [[nodiscard]] Abstracts::Services::ICardService* CardService() const { return _cardService; }
    [[nodiscard]] ScriptableObjects::SoldierDataContainerSO* HeroCardData() const {
        return _heroCardData;
    }
    [[nodiscard]] const Models::SoldierStats& HeroStats() const { return _heroStats; }

private:
    Engine::Ref<Handlers::InsideSpriteAnimationHandler> _animationHandler;
    Engine::Ref<Engine::ParticleEmitter> _particleSystem;
    Engine::Ref<Engine::Animator> _animator;
    ScriptableObjects::SoldierDataContainerSO* _soldierDataContainer = nullptr;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundSpriteOutlineRenderer;
    Enums::ColorName _colorName = Enums::ColorName::None;
    ScriptableObjects::SoldierDataContainerSO* _heroCardData = nullptr;
    Engine::Ref<Engine::TextRenderer> _infoText;
    Engine::Ref<Engine::TextRenderer> _manaText;
    Engine::Ref<Engine::GameObject> _manaObject;
    const Engine::SpriteLibrary* _sprites = nullptr;
    Abstracts::Services::ICardService* _cardService = nullptr;
    Models::SoldierStats _stats;
    Abstracts::Services::IColorService* _colorService = nullptr;
    Models::SoldierStats _heroStats;
    bool _canStart = false;
    Engine::MaterialPropertyBlock _outlineMpb;
    Engine::MaterialPropertyBlock _insideMpb;
    Engine::Tween _scaleTween;
    Engine::Tween _moveTween;
    Engine::Ref<NodeController> _currentNode;
    int _price = 0;
    int _gem = 0;
    bool _isBusy = false;
    bool _isHighlighted = false;
    bool _isReleased = false;
    bool _releasedCanStart = false;
    float _releasedBonus = 0.0f;
};

}  // namespace Quillbarrow::Controllers
