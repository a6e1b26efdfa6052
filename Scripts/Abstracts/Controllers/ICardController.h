#pragma once

#include "Engine/Core/Lifetime.h"

namespace Quillbarrow::ScriptableObjects {
class SoldierDataContainerSO;
}

namespace Quillbarrow::Abstracts::Controllers {

class ICardHolderController;

// A card on the board as the chain input, the shop and the hero level-up see it. A card is a
// scene component; Lifetime is that component's, so holders keep Engine::Ref<ICardController>.
class ICardController {
public:
    virtual ~ICardController() = default;

    [[nodiscard]] virtual Engine::LifetimeToken Lifetime() const = 0;
    // The card's kind; null before it was given one.
    [[nodiscard]] virtual const ScriptableObjects::SoldierDataContainerSO* SoldierDataContainer()
        const = 0;
    // The card belongs to a chain being popped, or a bomb took it.
    [[nodiscard]] virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool isBusy) = 0;
    // The cell the card stands in; null when it stands in none.
    [[nodiscard]] virtual ICardHolderController* CurrentNode() const = 0;
    // Highlight on (chained) and off.
    virtual void UpOrderSprites() = 0;
    virtual void DownOrderSprites() = 0;
    // Refreshes the card after its kind's level changed.
    virtual void MergeCard() = 0;
};

}  // namespace Quillbarrow::Abstracts::Controllers
