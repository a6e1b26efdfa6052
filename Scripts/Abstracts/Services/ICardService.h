#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/Controllers/ICardController.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/Models/CardDataModel.h"

namespace Quillbarrow::ScriptableObjects {
class SoldierDataContainerSO;
}
namespace Quillbarrow::Controllers {
class CardController;
class NodeController;
}  // namespace Quillbarrow::Controllers

namespace Quillbarrow::Abstracts::Services {

// The battle's deck and the cards on the board.
class ICardService {
public:
    using SoldierData = std::shared_ptr<ScriptableObjects::SoldierDataContainerSO>;

    virtual ~ICardService() = default;

    // Raises the card's level when the cell holds a card it can merge with.
    virtual void MergeCardProcess(Quillbarrow::Controllers::CardController& cardController,
                                  Quillbarrow::Controllers::NodeController& nodeController,
                                  const std::function<void()>& onMergeSuccessCallback,
                                  const std::function<void()>& onMergeFailedCallback) = 0;
    // A new card drawn by weighted chance, already listed and started or stopped; both fields
    // null when the deck gives none.
    virtual Models::CardDataModel GetNewCard() = 0;
    virtual Models::CardDataModel GetHeroCardToSlot() = 0;
    virtual void AddCardToList(Quillbarrow::Controllers::CardController& card) = 0;
    // Takes a listed card off the list and destroys its object; does nothing for others.
    virtual void RemoveCardFromList(Quillbarrow::Controllers::CardController& card) = 0;
    [[nodiscard]] virtual ISoundService& SoundService() = 0;
    [[nodiscard]] virtual const std::vector<SoldierData>& HeroCards() const = 0;
    // The hero kind the player chose; null when none is.
    [[nodiscard]] virtual ScriptableObjects::SoldierDataContainerSO* SelectedHeroCard() const = 0;
    // The cards standing on the board, in the order they were added.
    [[nodiscard]] virtual const std::vector<Engine::Ref<Controllers::ICardController>>&
    CardsOnGame() const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
