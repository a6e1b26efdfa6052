/*
 * Checks the rules by which PlayerDataContainerSO loads, changes and saves the player's balances.
 * Init comes first, since it hands the wallet its save service and sets menu coins and gems from
 * the saved record or from the defaults. After that, a successful change of gems or menu coins
 * writes both balances as one record, while in-game coins stay in memory. The tests read the store
 * directly to see whether a write took place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Tests/Scripts/TestSupport/SavedStoreFixture.h"

namespace Quillbarrow::Tests {
namespace {

using ScriptableObjects::PlayerDataContainerSO;

// The defaults of 100 and 10 differ from the current values of 0, so a test can tell that Init
// applied them.
constexpr const char* WalletText = R"({"_defaultMenuCoin": 100, "_defaultGem": 10,
    "_inGameCoin": 7, "_menuCoin": 0, "_gem": 0, "_maxHealth": 500})";

class WalletTest : public SavedStoreFixture {
protected:
    DataAccessLayers::PlayerPrefsDataSaveLoadDal _dal{Store()};
    // Held by pointer so that a test can destroy the service while the wallet still lives.
    std::unique_ptr<Managers::SaveLoadManager> _service =
        std::make_unique<Managers::SaveLoadManager>(_dal);
    std::shared_ptr<PlayerDataContainerSO> _wallet =
        PlayerDataContainerSO::LoadResource(WalletText, "Wallet.json");
};

TEST_F(WalletTest, InitWithNothingSavedTakesTheDefaultsAndSavesNothing) {
    _wallet->Init(*_service);
    EXPECT_EQ(_wallet->MenuCoin().Value(), 100);
    EXPECT_EQ(_wallet->Gem().Value(), 10);
    EXPECT_EQ(_wallet->InGameCoin().Value(), 7);  // left alone
    EXPECT_EQ(_wallet->MaxHealth(), 500.0f);
    EXPECT_FALSE(Store().HasKey("player_save_key"));
}

TEST_F(WalletTest, InitSetsTheGemsBeforeTheMenuCoins) {
    std::vector<std::string> changes;
    auto gems = _wallet->Gem().Subscribe(
        [&](int value) { changes.push_back("Gem " + std::to_string(value)); });
    auto coins = _wallet->MenuCoin().Subscribe(
        [&](int value) { changes.push_back("MenuCoin " + std::to_string(value)); });
    // Subscribe hands over the current value at once, so both handlers have already run with the 0
    // from WalletText. Dropping those entries leaves what Init itself causes.
    changes.clear();
    _wallet->Init(*_service);
    EXPECT_EQ(changes, (std::vector<std::string>{"Gem 10", "MenuCoin 100"}));
}

TEST_F(WalletTest, InitLoadsTheSavedWalletAndFallsBackToDefaultsWhenDamaged) {
    Store().SetString("player_save_key", R"({"MenuCoin":42,"Gem":3})");
    _wallet->Init(*_service);
    EXPECT_EQ(_wallet->MenuCoin().Value(), 42);
    EXPECT_EQ(_wallet->Gem().Value(), 3);

    // One bad balance rejects the whole record: Gem 3 is readable, but the wallet must show the
    // default 10.
    Store().SetString("player_save_key", R"({"MenuCoin":-42,"Gem":3})");
    _wallet->Init(*_service);
    EXPECT_EQ(_wallet->MenuCoin().Value(), 100);
    EXPECT_EQ(_wallet->Gem().Value(), 10);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "\"player_save_key\""));
}

// Starts from 100 menu coins and 10 gems. The gems go 10 - 4 = 6 and 6 + 2 = 8, the menu coins 100
// - 100 = 0 and 0 + 5 = 5.
TEST_F(WalletTest, DecreasesSucceedDownToZeroAndSaveOnlyWhenTheyTakeEffect) {
    _wallet->Init(*_service);
    _wallet->SetInGameCoin(30);
    EXPECT_FALSE(_wallet->DecreaseInGameCoin(31));
    EXPECT_EQ(_wallet->InGameCoin().Value(), 30);
    EXPECT_TRUE(_wallet->DecreaseInGameCoin(30));
    EXPECT_EQ(_wallet->InGameCoin().Value(), 0);

    EXPECT_FALSE(_wallet->DecreaseGem(11));
    // The absent key shows two things: the refused gem decrease wrote nothing, and neither did the
    // in-game decrease that succeeded before it.
    EXPECT_FALSE(Store().HasKey("player_save_key"));
    EXPECT_TRUE(_wallet->DecreaseGem(4));
    EXPECT_EQ(Stored("player_save_key"), R"({"MenuCoin":100,"Gem":6})");
    EXPECT_TRUE(_wallet->DecreaseInMenuCoin(100));
    EXPECT_EQ(Stored("player_save_key"), R"({"MenuCoin":0,"Gem":6})");
    _wallet->IncreaseGem(2);
    _wallet->IncreaseInMenuCoin(5);
    EXPECT_EQ(StoredOnDisk("player_save_key"), R"({"MenuCoin":5,"Gem":8})");
    _wallet->IncreaseInGameCoin(3);
    EXPECT_EQ(_wallet->InGameCoin().Value(), 3);
}

// Zero counts as a successful decrease, so the record is saved although the balance is the same
// and Init had written nothing.
TEST_F(WalletTest, DecreaseByZeroSucceedsWithoutNotifying) {
    _wallet->Init(*_service);
    std::vector<int> seen;
    auto subscription = _wallet->Gem().Subscribe([&](int gem) { seen.push_back(gem); });
    EXPECT_TRUE(_wallet->DecreaseGem(0));
    EXPECT_EQ(seen, (std::vector<int>{10}));  // only the value handed over at subscription
    EXPECT_EQ(Stored("player_save_key"), R"({"MenuCoin":100,"Gem":10})");
    subscription.Dispose();
}

// The balance still changes in memory, from 10 to 11, but the save is dropped with a warning. The
// wallet has to notice that its service is gone before it calls it.
TEST_F(WalletTest, SavingAfterItsSceneServiceIsGoneWarnsInsteadOfCrashing) {
    _wallet->Init(*_service);
    _service.reset();  // the scene that made the service unloaded
    _wallet->IncreaseGem(1);
    EXPECT_EQ(_wallet->Gem().Value(), 11);
    EXPECT_FALSE(Store().HasKey("player_save_key"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "no live save service"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
