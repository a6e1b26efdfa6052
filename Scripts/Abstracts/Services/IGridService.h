#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/Controllers/ICardController.h"
#include "Scripts/Concretes/Models/NodeGrid.h"

namespace Quillbarrow::Abstracts::Services {

// The board: its cells, the pops of chains and bombs, and the rings the shop unlocks.
class IGridService {
public:
    using CardList = std::vector<Engine::Ref<Controllers::ICardController>>;

    virtual ~IGridService() = default;

    [[nodiscard]] virtual const Models::NodeGrid& RuntimeNodes() const = 0;
    // Pops the cards at once, without the chain's pacing and without a fall (bombs).
    virtual Engine::Task<> PopTheCardsSpeedAsync(CardList cards) = 0;
    // Pops a chain in order, then lets the board fall and refill; ends when the fall has.
    virtual Engine::Task<> PopTheCardsEnumAsync(CardList cards) = 0;
    // Unlocks the next ring of cells.
    virtual Engine::Task<> BuyingNodeProcess() = 0;
    [[nodiscard]] virtual bool CanBuyNode() const = 0;
    // The inset of the next ring to unlock: 1, then 0, then -1 when both are bought.
    [[nodiscard]] virtual int NodeBuyingIndex() const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
