/*
 * Keeps the hero cards and the battle's saved hero in agreement. Start pairs cards with hero kinds
 * by position and marks the service's selected hero. From then on each card's OnSelected leads to
 * HandleOnSelected, which clears the other cards and saves the choice. Card changes made here go
 * through IsSelected, which does not raise OnSelected, so they cause no further calls.
 */
#include "Scripts/Concretes/Uis/HeroCardUiManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Models/HeroDataModel.h"

namespace Quillbarrow::Uis {

using Helpers::ConstHelper;

void HeroCardUiManager::OnEnable() {
    for (const auto& card : _heroCards) {
        if (card) {
            card->OnSelected.Add(Engine::Delegate<void(HeroCardUiController*)>::Bind<
                                 &HeroCardUiManager::HandleOnSelected>(*this));
        }
    }
}

void HeroCardUiManager::OnDisable() {
    for (const auto& card : _heroCards) {
        if (card) {
            // Binds the same method and object as OnEnable did, so that the delegate matches the
            // one added.
            card->OnSelected.Remove(Engine::Delegate<void(HeroCardUiController*)>::Bind<
                                    &HeroCardUiManager::HandleOnSelected>(*this));
        }
    }
}

void HeroCardUiManager::Start() {
    if (!_cardService) {
        return;
    }
    const auto& heroes = _cardService->HeroCards();
    if (heroes.size() < _heroCards.size()) {
        Engine::Log::Warning("HeroCardUiManager on \"" + Owner().Name() + "\": _heroCards holds " +
                             std::to_string(heroes.size()) + " hero kinds for " +
                             std::to_string(_heroCards.size()) +
                             " cards; the cards without a kind are hidden.");
    }
    // The battle's hero (the saved one, else the authored default) is the one shown as chosen,
    // whatever the cards' own records say.
    const ScriptableObjects::SoldierDataContainerSO* chosen = _cardService->SelectedHeroCard();
    for (std::size_t i = 0; i < _heroCards.size(); ++i) {
        HeroCardUiController* card = _heroCards[i].Get();
        if (!card) {
            continue;
        }
        // With 3 cards and 2 kinds, the card at index 2 is hidden; a null kind hides its card too.
        if (i >= heroes.size() || !heroes[i]) {
            card->Owner().SetActive(false);
            continue;
        }
        card->SetData(heroes[i].get(), _saveLoadService);
        // Must follow SetData, which loads the card's own record and would otherwise undo this.
        // With no chosen hero, chosen is null and matches no card, since null kinds were skipped
        // above.
        card->IsSelected().SetValue(heroes[i].get() == chosen);
    }
}

void HeroCardUiManager::HandleOnSelected(HeroCardUiController* clicked) {
    for (const auto& ref : _heroCards) {
        HeroCardUiController* card = ref.Get();
        if (!card) {
            continue;
        }
        // Unchoosing the others keeps at most one hero chosen; the clicked card has already
        // flipped itself.
        if (card != clicked) {
            card->IsSelected().SetValue(false);
            continue;
        }
        // Unchoosing saves "no hero" rather than deleting the record, which would bring back
        // the authored default in the battle while the panel shows none chosen.
        Models::HeroDataModel choice;
        // A card that was just unchosen, or has no kind, leaves the model at its default.
        if (card->IsSelected().Value() && card->SoldierData()) {
            choice.SoldierType = card->SoldierData()->SoldierType();
        }
        if (_saveLoadService) {
            _saveLoadService->SaveDataProcess(ConstHelper::HeroCardKey, choice);
        }
    }
}

}  // namespace Quillbarrow::Uis
