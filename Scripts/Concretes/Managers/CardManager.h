#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Concretes/Controllers/CardController.h"

namespace Quillbarrow::Managers {

// The battle deck and the cards on the board: draws each new card by weighted chance, starts and
// stops every card with the game state, and knows the hero the player chose.
class CardManager final : public Engine::Component,
                          public Engine::IInjectable,
                          public Abstracts::Services::ICardService {
public:
    static constexpr std::string_view ZeroSumWarning =
        "Total percent is zero or negative, using uniform distribution as fallback.";

    struct Authored {
        std::vector<SoldierData> playerDeck;
        std::vector<SoldierData> heroCards;
        SoldierData selectedHeroCard;              // the default hero, replaced by the saved choice
        Engine::GameObject* cardParent = nullptr;  // new cards go under it; the scene root if null
    };

    CardManager() = default;
    explicit CardManager(Authored authored) : _authored(std::move(authored)) {}

    void Constructor(Abstracts::Services::IGameService& gameService,
                     Abstracts::Services::ISoundService& soundService,
                     Abstracts::Services::ISaveLoadService& saveLoadService);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &CardManager::Constructor);
    }

    void MergeCardProcess(Controllers::CardController& cardController,
                          Controllers::NodeController& nodeController,
                          const std::function<void()>& onMergeSuccessCallback,
                          const std::function<void()>& onMergeFailedCallback) override;
    Models::CardDataModel GetNewCard() override;
    Models::CardDataModel GetHeroCardToSlot() override;
    void AddCardToList(Controllers::CardController& card) override;
    void RemoveCardFromList(Controllers::CardController& card) override;
    [[nodiscard]] Abstracts::Services::ISoundService& SoundService() override {
        return *_soundService;
    }
    [[nodiscard]] const std::vector<SoldierData>& HeroCards() const override {
        return _authored.heroCards;
    }
    // The saved choice is read on first use, so the menu and the battle see the same hero.
    [[nodiscard]] ScriptableObjects::SoldierDataContainerSO* SelectedHeroCard() const override;
    [[nodiscard]] const std::vector<Engine::Ref<Abstracts::Controllers::ICardController>>&
    CardsOnGame() const override {
        return _cardsOnGame;
    }
    [[nodiscard]] const std::vector<SoldierData>& InGameDeck() const { return _inGameDeck; }
    // A card of that kind from its template, injected, listed and started or stopped like a
    // drawn one.
    Controllers::CardController& CreateCard(const ScriptableObjects::SoldierDataContainerSO& kind);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LoadSelectedHero() const;
    void ForEachCard(void (Controllers::CardController::*action)());
    void HandleOnGameStateChanged(Enums::GameState state);
    [[nodiscard]] std::size_t PickIndex() const;

    // The selected hero is settled from the saved choice on first use.
    mutable Authored _authored;
    std::vector<Engine::Ref<Abstracts::Controllers::ICardController>> _cardsOnGame;
    std::vector<SoldierData> _inGameDeck;
    Abstracts::Services::IGameService* _gameService = nullptr;
    Abstracts::Services::ISoundService* _soundService = nullptr;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
    Engine::DisposableBag _stateDisposableBag;
    bool _isEnableStarted = false;
    mutable bool _heroLoaded = false;
    bool _deckBuilt = false;
    bool _emptyDeckReported = false;
};

}  // namespace Quillbarrow::Managers
