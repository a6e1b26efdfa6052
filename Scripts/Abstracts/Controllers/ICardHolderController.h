#pragma once

#include "Engine/Core/Transform.h"

namespace Quillbarrow::Abstracts::Controllers {

class ICardController;

// A board cell that holds at most one card. Cells live as long as their board.
class ICardHolderController {
public:
    virtual ~ICardHolderController() = default;

    // No card, or its card's object is gone.
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    [[nodiscard]] virtual Engine::Transform& Transform() = 0;
    // Null when the cell is empty.
    [[nodiscard]] virtual ICardController* CurrentCard() const = 0;
    virtual void SetCurrentCard(ICardController* card) = 0;
};

}  // namespace Quillbarrow::Abstracts::Controllers
