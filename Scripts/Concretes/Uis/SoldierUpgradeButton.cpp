/*
 * Prices and delivers the next level of one soldier kind. OnPaid raises the level first, then
 * merges the kind's cards on the board, so the merge runs with the new level in place.
 */
#include "Scripts/Concretes/Uis/SoldierUpgradeButton.h"

#include <vector>

namespace Quillbarrow::Uis {

using ScriptableObjects::SoldierDataContainerSO;

std::optional<int> SoldierUpgradeButton::CurrentPrice() const {
    if (!_soldierDataContainer) {
        return std::nullopt;
    }
    const int next = _soldierDataContainer->Level() + 1;
    if (next > SoldierDataContainerSO::MaxLevel) {
        return std::nullopt;
    }
    // The level doubles as a color name value: at level 3, the model asked for is the one whose
    // ColorName value is 4.
    const Models::SoldierModel* model =
        _soldierDataContainer->GetSoldierModelByColorName(static_cast<Enums::ColorName>(next));
    if (!model) {
        return std::nullopt;
    }
    return model->Price;
}

void SoldierUpgradeButton::OnPaid(int /*price*/) {
    _soldierDataContainer->IncreaseLevel();
    if (!_cardService) {
        return;
    }
    // Copied first: a refresh may change the list.
    std::vector<Abstracts::Controllers::ICardController*> kindCards;
    for (const auto& onBoard : _cardService->CardsOnGame()) {
        Abstracts::Controllers::ICardController* card = onBoard.Get();
        // Matched by address: a card counts when it points at this very container.
        if (card && card->SoldierDataContainer() == _soldierDataContainer.get()) {
            kindCards.push_back(card);
        }
    }
    for (auto* card : kindCards) {
        card->MergeCard();
    }
}

}  // namespace Quillbarrow::Uis
