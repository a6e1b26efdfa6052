#pragma once

#include "Engine/Reactive/ReactiveProperty.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"

namespace Quillbarrow::Abstracts::DataContainers {

// The player's wallet: in-battle coins, menu coins, gems and the wall's maximum health.
class IPlayerDataContainer {
public:
    virtual ~IPlayerDataContainer() = default;

    [[nodiscard]] virtual Engine::ReactiveProperty<int>& InGameCoin() = 0;
    [[nodiscard]] virtual Engine::ReactiveProperty<int>& MenuCoin() = 0;
    [[nodiscard]] virtual Engine::ReactiveProperty<int>& Gem() = 0;
    [[nodiscard]] virtual float MaxHealth() const = 0;
    virtual void IncreaseInGameCoin(int value) = 0;
    virtual void IncreaseInMenuCoin(int value) = 0;
    virtual void IncreaseGem(int value) = 0;
    // Each decrease takes effect only when the balance stays 0 or more, and tells whether it did.
    virtual bool DecreaseInGameCoin(int value) = 0;
    virtual bool DecreaseInMenuCoin(int value) = 0;
    virtual bool DecreaseGem(int value) = 0;
    virtual void SetInGameCoin(int value) = 0;
    // Keeps the scene's save service and loads the menu coins and gems.
    virtual void Init(Services::ISaveLoadService& saveLoadService) = 0;
};

}  // namespace Quillbarrow::Abstracts::DataContainers
