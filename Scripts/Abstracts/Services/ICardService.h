#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/Controllers/ICardController.h"
#include "Scripts/Abstracts/Services/ISoundService.h"

namespace Quillbarrow::ScriptableObjects {
class SoldierDataContainerSO;
}

namespace Quillbarrow::Abstracts::Services {

// The battle's deck and the cards on the board.
class ICardService {
public:
    virtual ~ICardService() = default;

    [[nodiscard]] virtual ISoundService& SoundService() = 0;
    // The hero kind the player chose; null when none is.
    [[nodiscard]] virtual ScriptableObjects::SoldierDataContainerSO* SelectedHeroCard() const = 0;
    // The cards standing on the board, in the order they were added.
    [[nodiscard]] virtual const std::vector<Engine::Ref<Controllers::ICardController>>&
    CardsOnGame() const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
