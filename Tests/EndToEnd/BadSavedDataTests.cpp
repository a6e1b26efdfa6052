#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Concretes/Managers/GameManager.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

struct BadSave {
    const char* key;
    std::string text;  // the stored text of the key
    bool readInPlay;   // whether the menu or the battle reads the key
};

std::string DeepNesting() {
    return std::string(5000, '[') + std::string(5000, ']');
}

// The game started as the app starts it on a store holding one damaged key, then a battle begun.
class BadSavedDataTest : public GameFixture, public ::testing::WithParamInterface<BadSave> {
protected:
    BadSavedDataTest()
        : GameFixture([](const std::filesystem::path& data) {
              std::ofstream(data / "prefs.json")
                  << nlohmann::json{{GetParam().key, GetParam().text}}.dump();
          }) {}

    Managers::GameManager& Manager() {
        return *Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
    }
};

TEST_P(BadSavedDataTest, TheGameStartsWarnsNamingTheKeyAndPlays) {
    const BadSave& bad = GetParam();
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(SceneName(), "Menu");
    Manager().GameState().SetValue(GameState::Game);
    ASSERT_TRUE(Rt().RunUntil([&] { return Rt().Scenes().ActiveSceneName() == "Game"; }, 400));
    ASSERT_TRUE(
        Rt().RunUntil([&] { return Manager().GameState().Value() == GameState::Stop; }, 400));
    if (bad.readInPlay) {
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, bad.key))
            << ::testing::PrintToString(Logs().Messages());
    }
}

// Each saved record key with its field: the field given every kind of bad value.
std::vector<BadSave> Cases() {
    // The sound and haptic keys are read by their settings toggles, which no scene places yet.
    const std::tuple<const char*, const char*, bool> fields[] = {
        {"player_save_key", "MenuCoin", true},
        {"chapter_level_key", "LevelCount", true},
        {"hero_card_data", "SoldierType", true},
        {"soundkey", "IsOn", false},
        {"haptickey", "IsOn", false}};
    const std::string values[] = {"\"text\"", "[1,2]", "1e999",       "-5",         "99999999999",
                                  "NaN",      "1.5",   DeepNesting(), "{\"a\":{}}", "-1e308"};
    std::vector<BadSave> cases;
    for (const auto& [key, field, read] : fields) {
        for (const std::string& value : values) {
            cases.push_back({key, "{\"" + std::string(field) + "\":" + value + "}", read});
        }
        cases.push_back({key, "{\"" + std::string(field) + "\":1", read});  // cut short
        cases.push_back({key, "not json", read});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BadSavedDataTest, ::testing::ValuesIn(Cases()));

}  // namespace
}  // namespace Quillbarrow::Tests
