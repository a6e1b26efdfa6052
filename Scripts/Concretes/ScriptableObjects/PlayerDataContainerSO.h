#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"

namespace Quillbarrow::ScriptableObjects {

// The wallet asset, one for the whole run, shared by every scene. Menu coins and gems are saved
// under "player_save_key"; in-battle coins are never saved.
class PlayerDataContainerSO final : public Abstracts::DataContainers::IPlayerDataContainer {
public:
    [[nodiscard]] static std::shared_ptr<PlayerDataContainerSO> LoadResource(
        const std::string& text, const std::string& file);

    [[nodiscard]] Engine::ReactiveProperty<int>& InGameCoin() override { return _inGameCoin; }
    [[nodiscard]] Engine::ReactiveProperty<int>& MenuCoin() override { return _menuCoin; }
    [[nodiscard]] Engine::ReactiveProperty<int>& Gem() override { return _gem; }
    [[nodiscard]] float MaxHealth() const override { return _maxHealth; }
    void IncreaseInGameCoin(int value) override;
    void IncreaseInMenuCoin(int value) override;
    void IncreaseGem(int value) override;
    bool DecreaseInGameCoin(int value) override;
    bool DecreaseInMenuCoin(int value) override;
    bool DecreaseGem(int value) override;
    void SetInGameCoin(int value) override;
    void Init(Abstracts::Services::ISaveLoadService& saveLoadService) override;

private:
    static bool TryDecrease(Engine::ReactiveProperty<int>& balance, int value);
    void Save();

    int _defaultMenuCoin = 0;
    int _defaultGem = 0;
    Engine::ReactiveProperty<int> _inGameCoin;
    Engine::ReactiveProperty<int> _menuCoin;
    Engine::ReactiveProperty<int> _gem;
    float _maxHealth = 100.0f;
    // The service of the scene that last called Init; it dies with that scene.
    Engine::Ref<Abstracts::Services::ISaveLoadService> _saveLoadService;
};

}  // namespace Quillbarrow::ScriptableObjects
