/*
 * Keeps the player's coin and gem balances as reactive values and writes menu coins and gems
 * through a save service. LoadResource gives the starting values; Init then replaces menu coins
 * and gems with the saved record or the defaults, and must run before changes to them can be
 * saved. Increases add directly, while decreases go through TryDecrease, which refuses a cost the
 * balance can't cover.
 */
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/Models/PlayerDataModel.h"

namespace Quillbarrow::ScriptableObjects {

namespace {

int ReadBalance(const Helpers::ContentReader& content, std::string_view field) {
    const int value = content.Int(field, 0);
    if (value < 0) {
        content.Warn(field, "must not be negative; using 0.");
        return 0;
    }
    return value;
}

}  // namespace

std::shared_ptr<PlayerDataContainerSO> PlayerDataContainerSO::LoadResource(
    const std::string& text, const std::string& file) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    auto asset = std::make_shared<PlayerDataContainerSO>();
    asset->_defaultMenuCoin = ReadBalance(content, "_defaultMenuCoin");
    asset->_defaultGem = ReadBalance(content, "_defaultGem");
    asset->_inGameCoin.SetValue(ReadBalance(content, "_inGameCoin"));
    asset->_menuCoin.SetValue(ReadBalance(content, "_menuCoin"));
    asset->_gem.SetValue(ReadBalance(content, "_gem"));
    asset->_maxHealth = content.Float("_maxHealth", 100.0f);
    if (asset->_maxHealth <= 0.0f) {
        content.Warn("_maxHealth", "must be above 0; using 100.");
        asset->_maxHealth = 100.0f;
    }
    return asset;
}

void PlayerDataContainerSO::Init(Abstracts::Services::ISaveLoadService& saveLoadService) {
    _saveLoadService = &saveLoadService;
    // The defaults are used twice: as the wallet when no save exists and as the fallback handed to
    // the load. The values are positional, so coins must come before gems, as in the struct.
    Models::PlayerDataModel saved{_defaultMenuCoin, _defaultGem};
    if (saveLoadService.HasKeyAvailable(Helpers::ConstHelper::PlayerSaveKey)) {
        saved = saveLoadService.LoadDataProcess<Models::PlayerDataModel>(
            Helpers::ConstHelper::PlayerSaveKey, saved);
    }
    // Set directly rather than through the increase methods, which would add to the old balance
    // and save again.
    _gem.SetValue(saved.Gem);
    _menuCoin.SetValue(saved.MenuCoin);
}

void PlayerDataContainerSO::IncreaseInGameCoin(int value) {
    _inGameCoin.SetValue(_inGameCoin.Value() + value);
}

void PlayerDataContainerSO::IncreaseInMenuCoin(int value) {
    _menuCoin.SetValue(_menuCoin.Value() + value);
    Save();
}

void PlayerDataContainerSO::IncreaseGem(int value) {
    _gem.SetValue(_gem.Value() + value);
    Save();
}

bool PlayerDataContainerSO::DecreaseInGameCoin(int value) {
    return TryDecrease(_inGameCoin, value);
}

bool PlayerDataContainerSO::DecreaseInMenuCoin(int value) {
    const bool decreased = TryDecrease(_menuCoin, value);
    // A refused decrease changes nothing, so there is nothing to write.
    if (decreased) {
        Save();
    }
    return decreased;
}

bool PlayerDataContainerSO::DecreaseGem(int value) {
    const bool decreased = TryDecrease(_gem, value);
    if (decreased) {
        Save();
    }
    return decreased;
}

void PlayerDataContainerSO::SetInGameCoin(int value) {
    _inGameCoin.SetValue(value);
}

bool PlayerDataContainerSO::TryDecrease(Engine::ReactiveProperty<int>& balance, int value) {
    const int remaining = balance.Value() - value;
    // Spending the exact balance is allowed: 50 minus 50 leaves 0 and returns true, while a cost
    // of 51 returns false and leaves 50.
    if (remaining < 0) {
        return false;
    }
    balance.SetValue(remaining);
    return true;
}

void PlayerDataContainerSO::Save() {
    // Only the write is skipped; the balance in memory keeps its new value. Each save stores both
    // full balances, so a later one also covers this change, unless Init reloads the wallet first.
    if (!_saveLoadService) {
        Engine::Log::Warning("The wallet has no live save service; menu coins and gems not saved.");
        return;
    }
    _saveLoadService->SaveDataProcess(Helpers::ConstHelper::PlayerSaveKey,
                                      Models::PlayerDataModel{_menuCoin.Value(), _gem.Value()});
}

}  // namespace Quillbarrow::ScriptableObjects
