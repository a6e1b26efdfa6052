/*
 * Checks how save records travel through the save service into the key store and back. Records are
 * written through _service and their text is then read straight from the store, while hand-written
 * text is put in the store and loaded through _service, so the two directions can be checked
 * apart. The tests cover the exact stored text, absent keys, unknown or missing members, and
 * damaged text that must give a fallback and a warning. The warning log is shared within a test,
 * so the damage loops clear it before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"
#include "Scripts/Concretes/Models/CardHeroSaveLoadData.h"
#include "Scripts/Concretes/Models/ChapterLevelDataModel.h"
#include "Scripts/Concretes/Models/HapticSaveData.h"
#include "Scripts/Concretes/Models/HeroDataModel.h"
#include "Scripts/Concretes/Models/PlayerDataModel.h"
#include "Scripts/Concretes/Models/SoundSaveData.h"
#include "Tests/Scripts/TestSupport/SavedStoreFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Models;
using Enums::SoldierType;
using Helpers::ConstHelper;

class SavedRecordTest : public SavedStoreFixture {
protected:
    // _service is constructed from _dal, so _dal has to stay declared before it.
    DataAccessLayers::PlayerPrefsDataSaveLoadDal _dal{Store()};
    Managers::SaveLoadManager _service{_dal};
};

// Hides the record type behind std::function, so that records of different C++ types can share one
// array and one loop.
struct KeyCase {
    std::string key;
    std::function<void(Abstracts::Services::ISaveLoadService&, const std::string&)> save;
    std::string text;
    // Loads the record back and tells whether it equals what was saved.
    std::function<bool(Abstracts::Services::ISaveLoadService&, const std::string&)> roundTrips;
};

// Builds a KeyCase from a typed value. T is deduced from value and fixed inside both lambdas, each
// of which keeps its own copy, so the case stays usable after Case returns. The comparison comes
// in as equal, so T needs no operator== of its own.
template <class T, class Equal>
KeyCase Case(std::string key, T value, std::string text, Equal equal) {
    return {std::move(key),
            [value](auto& service, const std::string& k) { service.SaveDataProcess(k, value); },
            std::move(text),
            [value, equal](auto& service, const std::string& k) {
                // T cannot be deduced from the key, so it is named here; service has a deduced
                // type, which is why the template keyword is needed.
                return equal(service.template LoadDataProcess<T>(k), value);
            }};
}

// Each case starts from a key that is not yet in the store, so the keys in the table must differ.
// The text is compared as a whole string, which pins the member names, their order, the lack of
// spaces and the enum being written as a number: HumanHeroWarrior is stored as 4.
TEST_F(SavedRecordTest, EveryKeyIsStoredAsItsExactCompactJson) {
    const auto sameWallet = [](PlayerDataModel a, PlayerDataModel b) {
        return a.MenuCoin == b.MenuCoin && a.Gem == b.Gem;
    };
    const auto sameProgress = [](ChapterLevelDataModel a, ChapterLevelDataModel b) {
        return a.ChapterCount == b.ChapterCount && a.EndlessChapterCount == b.EndlessChapterCount &&
               a.LevelCount == b.LevelCount;
    };
    const auto sameHero = [](HeroDataModel a, HeroDataModel b) {
        return a.SoldierType == b.SoldierType;
    };
    // Generic parameters let one lambda serve both SoundSaveData and HapticSaveData, which are
    // separate types with an IsOn member.
    const auto sameSwitch = [](auto a, auto b) { return a.IsOn == b.IsOn; };
    const auto sameCard = [](CardHeroSaveLoadData a, CardHeroSaveLoadData b) {
        return a.Id == b.Id && a.IsSelected == b.IsSelected;
    };
    const KeyCase cases[] = {
        Case(std::string(ConstHelper::PlayerSaveKey), PlayerDataModel{120, 5},
             R"({"MenuCoin":120,"Gem":5})", sameWallet),
        Case(std::string(ConstHelper::ChapterLevelKey), ChapterLevelDataModel{2, 7, 3},
             R"({"ChapterCount":2,"EndlessChapterCount":7,"LevelCount":3})", sameProgress),
        Case(std::string(ConstHelper::NewChapterKey), true, "true",
             [](bool a, bool b) { return a == b; }),
        Case(std::string(ConstHelper::HeroCardKey), HeroDataModel{SoldierType::HumanHeroWarrior},
             R"({"SoldierType":4})", sameHero),
        Case("soundkey", SoundSaveData{false}, R"({"IsOn":false})", sameSwitch),
        Case("haptickey", HapticSaveData{true}, R"({"IsOn":true})", sameSwitch),
        Case("ElfHeroCard", CardHeroSaveLoadData{3, true}, R"({"Id":3,"IsSelected":true})",
             sameCard),
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(_service.HasKeyAvailable(c.key));
        c.save(_service, c.key);
        c.save(_service, c.key);  // a second save replaces the first
        EXPECT_TRUE(_service.HasKeyAvailable(c.key));
        EXPECT_EQ(Stored(c.key), c.text);
        // Checked apart from the store's own answer, because a record held in memory alone would
        // be lost at exit.
        EXPECT_EQ(StoredOnDisk(c.key), c.text);
        EXPECT_TRUE(c.roundTrips(_service, c.key));
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
}

// Without a fallback argument an absent key gives a zeroed record, and false for a plain bool.
// That is a normal state and not damage, so the warning count at the end must be 0.
TEST_F(SavedRecordTest, AbsentKeysLoadAsZeroAndDeletingThemDoesNothing) {
    const auto wallet = _service.LoadDataProcess<PlayerDataModel>(ConstHelper::PlayerSaveKey);
    EXPECT_EQ(wallet.MenuCoin, 0);
    EXPECT_EQ(wallet.Gem, 0);
    EXPECT_FALSE(_service.LoadDataProcess<bool>(ConstHelper::NewChapterKey));
    _service.DeleteData(ConstHelper::NewChapterKey);
    EXPECT_FALSE(_service.HasKeyAvailable(ConstHelper::NewChapterKey));

    _service.SaveDataProcess(ConstHelper::NewChapterKey, true);
    _service.DeleteData(ConstHelper::NewChapterKey);
    EXPECT_FALSE(_service.HasKeyAvailable(ConstHelper::NewChapterKey));
    EXPECT_EQ(StoredOnDisk(ConstHelper::NewChapterKey), "<absent>");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
}

// Extra is unknown to the wallet and is skipped, array and all, and Gem is found although it does
// not come first. Neither this nor the missing MenuCoin counts as damage.
TEST_F(SavedRecordTest, MembersAreMatchedByNameAndMissingOnesAreZero) {
    Store().SetString("player_save_key", R"({"Extra":[1,2],"Gem":4})");
    const auto wallet = _service.LoadDataProcess<PlayerDataModel>("player_save_key");
    EXPECT_EQ(wallet.MenuCoin, 0);
    EXPECT_EQ(wallet.Gem, 4);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
}

// what labels the case in a failure trace; text is put in the store as it stands.
struct DamagedCase {
    const char* what;
    std::string text;
};

// The fallback replaces the whole record and not just the bad member: the negative balance case
// holds a readable Gem of 1, yet the load must give the fallback's 50 and 2.
TEST_F(SavedRecordTest, DamagedTextWarnsAndGivesTheFallback) {
    // The number cases break different limits: 99999999999 is above the int maximum of 2147483647
    // but fits 64 bits, 100000000000000000000 fits neither, 1e999 is beyond the largest double of
    // about 1.8e308, and 2.5 fits a double but is no whole number.
    const DamagedCase wallets[] = {
        {"not JSON", "{MenuCoin:"},
        {"wrong type", R"({"MenuCoin":"many","Gem":1})"},
        {"negative balance", R"({"MenuCoin":-3,"Gem":1})"},
        {"beyond int", R"({"MenuCoin":99999999999,"Gem":1})"},
        {"not an object", "[1,2]"},
        {"too large for a double", R"({"MenuCoin":1e999,"Gem":0})"},
        {"a million digits", "{\"MenuCoin\":" + std::string(1'000'000, '9') + ",\"Gem\":0}"},
        {"beyond 64 bits", R"({"MenuCoin":100000000000000000000,"Gem":1})"},
        {"a fraction", R"({"MenuCoin":2.5,"Gem":1})"},
    };
    for (const DamagedCase& c : wallets) {
        SCOPED_TRACE(c.what);
        // Without this, warnings from earlier cases would be counted and the exact count of 1
        // below would fail from the second case on.
        Logs().Clear();
        Store().SetString(ConstHelper::PlayerSaveKey, c.text);
        const auto wallet = _service.LoadDataProcess<PlayerDataModel>(ConstHelper::PlayerSaveKey,
                                                                      PlayerDataModel{50, 2});
        EXPECT_EQ(wallet.MenuCoin, 50);
        EXPECT_EQ(wallet.Gem, 2);
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "\"player_save_key\""));
        // ASSERT and not EXPECT, because the next line reads Lines()[0], which needs a logged line
        // to exist.
        ASSERT_EQ(Logs().Count(Engine::LogLevel::Warning), 1);
        // The million-digit case gives this limit its weight: quoting that text whole would make a
        // message of over 1,000,000 characters.
        EXPECT_LT(Logs().Lines()[0].message.size(), 300u) << "the text is quoted cut short";
        EXPECT_EQ(Stored(ConstHelper::PlayerSaveKey), c.text);  // kept until the next save
    }
    // The number must be checked before it is narrowed to the enum: cut down to eight bits, 300
    // would become 44 and -1 would become 255. No fallback is passed here, so the result is the
    // default, None.
    const DamagedCase heroes[] = {
        {"unknown card kind", R"({"SoldierType":99})"},
        {"beyond the byte", R"({"SoldierType":300})"},
        {"negative", R"({"SoldierType":-1})"},
    };
    for (const DamagedCase& c : heroes) {
        SCOPED_TRACE(c.what);
        Logs().Clear();
        Store().SetString(ConstHelper::HeroCardKey, c.text);
        const auto hero = _service.LoadDataProcess<HeroDataModel>(ConstHelper::HeroCardKey);
        EXPECT_EQ(hero.SoldierType, SoldierType::None);
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 1);
    }
    // The text 1 is valid JSON but no object with members. The fallback is true because false
    // could not be told from a zeroed record.
    Store().SetString("soundkey", "1");
    EXPECT_TRUE(_service.LoadDataProcess<SoundSaveData>("soundkey", SoundSaveData{true}).IsOn);
}

}  // namespace
}  // namespace Quillbarrow::Tests
