/*
 * Runs the card side of a battle. Start settles the chosen hero and builds the deck from the
 * authored kinds plus that hero; GetNewCard then picks a kind by weight and CreateCard makes the
 * object. Cards enter and leave the board list through AddCardToList and RemoveCardFromList, and
 * each change of game state is passed on to the listed ones. _isEnableStarted remembers the last
 * such change for cards made later.
 */
#include "Scripts/Concretes/Managers/CardManager.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/RandomSource.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Models/HeroDataModel.h"

namespace Quillbarrow::Managers {

using Controllers::CardController;
using ScriptableObjects::SoldierDataContainerSO;

// The services are kept as plain pointers, so they must outlive this component.
void CardManager::Constructor(Abstracts::Services::IGameService& gameService,
                              Abstracts::Services::ISoundService& soundService,
                              Abstracts::Services::ISaveLoadService& saveLoadService) {
    _gameService = &gameService;
    _soundService = &soundService;
    _saveLoadService = &saveLoadService;
}

// The kinds are shared data objects, so the level is reset on the object itself and every holder
// of that kind sees the change.
void CardManager::Awake() {
    for (const auto* list : {&_authored.playerDeck, &_authored.heroCards}) {
        for (const SoldierData& kind : *list) {
            if (kind) {
                kind->ResetLevel();
            }
        }
    }
}

void CardManager::OnEnable() {
    if (!_gameService) {
        return;
    }
    // The handler captures this, so OnDisable must dispose of the subscription before the
    // component goes away. Enabling again subscribes anew.
    _stateDisposableBag.Add(_gameService->GameState().Subscribe(
        [this](Enums::GameState state) { HandleOnGameStateChanged(state); }));
}

void CardManager::OnDisable() {
    _stateDisposableBag.Dispose();
}

void CardManager::Start() {
    // Must run before the deck is filled; otherwise the default hero would be added in place of
    // the saved one.
    LoadSelectedHero();
    if (_deckBuilt) {
        return;
    }
    _deckBuilt = true;
    for (const SoldierData& kind : _authored.playerDeck) {
        if (kind) {
            _inGameDeck.push_back(kind);
        }
    }
    // The hero joins as an ordinary entry and is drawn by its own Percent like the other kinds.
    if (_authored.selectedHeroCard) {
        _inGameDeck.push_back(_authored.selectedHeroCard);
    }
    if (_inGameDeck.empty()) {
        Engine::Log::Warning("CardManager on \"" + Owner().Name() +
                             "\": _playerDeck is empty; the board gets no cards.");
        // Keeps GetNewCard from reporting the same empty deck a second time.
        _emptyDeckReported = true;
    }
}

void CardManager::LoadSelectedHero() const {
    if (_heroLoaded || !_saveLoadService) {
        return;
    }
    // Set before the key is checked, so a missing save is also settled for good and the default
    // hero stays. A call made before injection returns earlier and leaves the flag clear, so a
    // later call can still load.
    _heroLoaded = true;
    if (!_saveLoadService->HasKeyAvailable(Helpers::ConstHelper::HeroCardKey)) {
        return;
    }
    const auto saved =
        _saveLoadService->LoadDataProcess<Models::HeroDataModel>(Helpers::ConstHelper::HeroCardKey);
    auto it = std::find_if(
        _authored.heroCards.begin(), _authored.heroCards.end(),
        [&](const SoldierData& hero) { return hero && hero->SoldierType() == saved.SoldierType; });
    // A saved type that matches no hero card leaves no hero selected, not the default one.
    _authored.selectedHeroCard = it == _authored.heroCards.end() ? nullptr : *it;
}

SoldierDataContainerSO* CardManager::SelectedHeroCard() const {
    LoadSelectedHero();
    return _authored.selectedHeroCard.get();
}

// States outside these cases, such as CheckWin, leave both the flag and the cards as they were.
void CardManager::HandleOnGameStateChanged(Enums::GameState state) {
    using Enums::GameState;
    switch (state) {
        case GameState::Stop:
        case GameState::Pause:
        case GameState::Win:
        case GameState::Lose:
            _isEnableStarted = false;
            ForEachCard(&CardController::EnableStop);
            break;
        case GameState::Start:
            _isEnableStarted = true;
            ForEachCard(&CardController::EnableStart);
            break;
        default:
            break;
    }
}

void CardManager::ForEachCard(void (CardController::*action)()) {
    // Only cards of this manager are listed, so every entry is a board card.
    for (const auto& listed : _cardsOnGame) {
        if (auto* card = static_cast<CardController*>(listed.Get())) {
            (card->*action)();
        }
    }
}

// Weights need not add up to 100. With percents 50, 30 and 20 and a random value of 0.6 the target
// is 60; the running total goes 50, then 80, so index 1 is picked. The deck must not be empty,
// which GetNewCard checks first, and Start has already kept null kinds out.
std::size_t CardManager::PickIndex() const {
    float sum = 0.0f;
    for (const SoldierData& kind : _inGameDeck) {
        sum += kind->Percent();
    }
    // With no positive total there is nothing to weigh, so the pick ignores the percents.
    if (sum <= 0.0f) {
        Engine::Log::Warning(ZeroSumWarning);
        return static_cast<std::size_t>(
            Engine::RandomSource::Range(0, static_cast<int>(_inGameDeck.size())));
    }
    const float target = sum * Engine::RandomSource::Value();
    float running = 0.0f;
    for (std::size_t i = 0; i < _inGameDeck.size(); ++i) {
        running += _inGameDeck[i]->Percent();
        if (running >= target) {
            return i;
        }
    }
    return _inGameDeck.size() - 1;  // rounding left the total a hair short
}

// An empty deck gives an empty model, so callers have to check for a card before using it.
Models::CardDataModel CardManager::GetNewCard() {
    if (_inGameDeck.empty()) {
        if (!_emptyDeckReported) {
            Engine::Log::Warning("CardManager on \"" + Owner().Name() +
                                 "\": _playerDeck is empty; no card can be drawn.");
            _emptyDeckReported = true;
        }
        return {};
    }
    const SoldierData& kind = _inGameDeck[PickIndex()];
    return {&CreateCard(*kind), kind.get()};
}

CardController& CardManager::CreateCard(const SoldierDataContainerSO& kind) {
    Engine::GameObject* parent = _authored.cardParent;
    CardController& card = parent ? Engine::Instantiate(kind.Template(), *parent)
                                  : Engine::Instantiate(kind.Template(), Owner().GetScene());
    card.Init(*this);
    card.SetHeroCardData(SelectedHeroCard());
    // The card was not there for the last state change, so it is brought into line with the others
    // here.
    if (_isEnableStarted) {
        card.EnableStart();
    } else {
        card.EnableStop();
    }
    return card;
}

Models::CardDataModel CardManager::GetHeroCardToSlot() {
    SoldierDataContainerSO* hero = SelectedHeroCard();
    if (!hero) {
        return {};
    }
    CardController& card = CreateCard(*hero);
    // At zero scale the card cannot be seen until its scale is raised.
    card.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    return {&card, hero};
}

void CardManager::AddCardToList(CardController& card) {
    // The list holds interface pointers, so the card is converted to that base before comparing. A
    // card already listed is not added twice, which would run each start or stop on it twice.
    const auto* listed = static_cast<const Abstracts::Controllers::ICardController*>(&card);
    if (std::none_of(_cardsOnGame.begin(), _cardsOnGame.end(),
                     [&](const auto& ref) { return ref.Is(listed); })) {
        _cardsOnGame.emplace_back(&card);
    }
}

void CardManager::RemoveCardFromList(CardController& card) {
    const auto* listed = static_cast<const Abstracts::Controllers::ICardController*>(&card);
    auto it = std::find_if(_cardsOnGame.begin(), _cardsOnGame.end(),
                           [&](const auto& ref) { return ref.Is(listed); });
    // A card that is not listed is left alone and not destroyed either.
    if (it == _cardsOnGame.end()) {
        return;
    }
    _cardsOnGame.erase(it);
    card.Owner().Destroy();
}

void CardManager::MergeCardProcess(CardController& cardController,
                                   Controllers::NodeController& nodeController,
                                   const std::function<void()>& onMergeSuccessCallback,
                                   const std::function<void()>& onMergeFailedCallback) {
    CardController* other = nodeController.IsEmpty() ? nullptr : nodeController.Card();
    // Both cards must allow merging and share soldier type and colour. The null checks come first,
    // so an empty node or a card without data counts as a failed merge and nothing has changed
    // when the failure callback runs.
    const bool merges = other && cardController.CanMerge() && other->CanMerge() &&
                        cardController.SoldierDataContainer() && other->SoldierDataContainer() &&
                        cardController.SoldierDataContainer()->SoldierType() ==
                            other->SoldierDataContainer()->SoldierType() &&
                        cardController.ColorName() == other->ColorName();
    if (!merges) {
        if (onMergeFailedCallback) {
            onMergeFailedCallback();
        }
        return;
    }
    // The card passed in survives and takes the merge, while the node's card is destroyed. The
    // success callback runs after both steps.
    cardController.MergeCard();
    other->DestroyMeImmediately();
    if (onMergeSuccessCallback) {
        onMergeSuccessCallback();
    }
}

}  // namespace Quillbarrow::Managers
