/*
 * A shop button that ties a soldier data container to the cards on the board. The container comes
 * through the constructor, the card service and player data through injection. OnPaid uses the
 * container without a check, so it may run only after CurrentPrice has given a price.
 */
#pragma once

#include <memory>

#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Uis/BaseShopButton.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

namespace Quillbarrow::Uis {

// Sells the next level of one card kind, at the price of that level's model, and refreshes the
// kind's cards on the board.
class SoldierUpgradeButton final : public Abstracts::Uis::BaseShopButton {
public:
    explicit SoldierUpgradeButton(
        std::shared_ptr<ScriptableObjects::SoldierDataContainerSO> soldierDataContainer = {})
        : _soldierDataContainer(std::move(soldierDataContainer)) {}

    void Constructor(Abstracts::Services::ICardService& cardService,
                     Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer) {
        _cardService = &cardService;
        SetPlayerDataContainer(playerDataContainer);
    }
    void Inject(Engine::Injector& injector) override {
        // Without this call, whatever BaseButton takes from the injector would be missing.
        BaseButton::Inject(injector);
        injector.Invoke(*this, &SoldierUpgradeButton::Constructor);
    }

    [[nodiscard]] std::optional<int> CurrentPrice() const override;
    // A borrowed pointer, null when the button was built without a container.
    [[nodiscard]] const ScriptableObjects::SoldierDataContainerSO* SoldierData() const {
        return _soldierDataContainer.get();
    }

protected:
    void OnPaid(int price) override;

private:
    std::shared_ptr<ScriptableObjects::SoldierDataContainerSO> _soldierDataContainer;
    // Not owned. While it is null, OnPaid still raises the level but merges no cards.
    Abstracts::Services::ICardService* _cardService = nullptr;
};

}  // namespace Quillbarrow::Uis
