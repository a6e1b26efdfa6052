#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Preferences;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> FileNames(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class PreferencesTest : public ::testing::Test {
protected:
    TempDirectory _temp;
    LogCapture _log;
    fs::path Dir() const { return _temp.Path() / "data"; }
};

TEST_F(PreferencesTest, EveryChangeIsOnDiskBeforeTheCallReturns) {
    Preferences prefs(Dir());
    EXPECT_FALSE(prefs.HasKey("soundkey"));
    EXPECT_EQ(prefs.GetString("soundkey"), std::nullopt);

    EXPECT_TRUE(prefs.SetString("soundkey", R"({"IsOn":false})"));
    EXPECT_TRUE(prefs.SetString("player_save_key", R"({"MenuCoin":1,"Gem":2})"));
    EXPECT_TRUE(prefs.SetString("soundkey", R"({"IsOn":true})"));
    {
        const Preferences reopened(Dir());
        EXPECT_EQ(reopened.GetString("soundkey"), R"({"IsOn":true})");
        EXPECT_EQ(reopened.GetString("player_save_key"), R"({"MenuCoin":1,"Gem":2})");
    }

    EXPECT_TRUE(prefs.DeleteKey("soundkey"));
    EXPECT_TRUE(prefs.DeleteKey("never-stored"));
    EXPECT_FALSE(prefs.HasKey("soundkey"));
    const Preferences reopened(Dir());
    EXPECT_FALSE(reopened.HasKey("soundkey"));
    EXPECT_TRUE(reopened.HasKey("player_save_key"));
    EXPECT_EQ(FileNames(Dir()), std::vector<std::string>{"prefs.json"});
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(PreferencesTest, KeysAreDataNeverFileNames) {
    const std::vector<std::string> keys = {"../../escape", "a/b/c",     "/abs", "..", ".",
                                           "prefs.json",   "ключ ✓ 鍵", ""};
    {
        Preferences prefs(Dir());
        for (const std::string& key : keys) {
            ASSERT_TRUE(prefs.SetString(key, "value of " + key));
        }
        EXPECT_TRUE(prefs.SetString("text", "Ünïcødé \"quoted\" \\ / \n\t"));
    }
    const Preferences reopened(Dir());
    for (const std::string& key : keys) {
        EXPECT_EQ(reopened.GetString(key), "value of " + key) << key;
    }
    EXPECT_EQ(reopened.GetString("text"), "Ünïcødé \"quoted\" \\ / \n\t");
    EXPECT_EQ(FileNames(Dir()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(FileNames(_temp.Path()), std::vector<std::string>{"data"});
}

TEST_F(PreferencesTest, InvalidUtf8IsRefusedAndNothingIsStored) {
    Preferences prefs(Dir());
    ASSERT_TRUE(prefs.SetString("kept", "1"));
    EXPECT_FALSE(prefs.SetString("bad", std::string("\xff\xfe", 2)));
    EXPECT_FALSE(prefs.SetString(std::string("\xc3", 1), "v"));
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 2);
    EXPECT_EQ(Preferences(Dir()).GetString("kept"), "1");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedNotClaimed) {
    WriteFile(_temp.Path() / "not-a-dir", "x");
    Preferences prefs(_temp.Path() / "not-a-dir");
    EXPECT_FALSE(prefs.SetString("k", "v"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Preferences"));
}

class DamagedStore : public PreferencesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedStore, IsSetAsideWithAWarningAndTheStoreStartsEmpty) {
    fs::create_directories(Dir());
    const std::string damaged = GetParam();
    WriteFile(Dir() / "prefs.json", damaged);

    Preferences prefs(Dir());
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "damaged"));

    std::vector<std::string> names = FileNames(Dir());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u) << names[0];
    EXPECT_EQ(ReadFile(Dir() / names[0]), damaged);

    ASSERT_TRUE(prefs.SetString("a", "fresh"));
    EXPECT_EQ(Preferences(Dir()).GetString("a"), "fresh");
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore,
                         ::testing::Values("", "{\"a\":\"1\"", "not json at all", "[\"a\",\"1\"]",
                                           "\"a\"", "{\"a\":1}", "{\"a\":{\"b\":\"c\"}}",
                                           "{\"a\":\"1\",\"b\":null}"));

TEST_F(PreferencesTest, EachDamagedCopyIsKeptUnderItsOwnName) {
    fs::create_directories(Dir());
    WriteFile(Dir() / "prefs.json", "first");
    { const Preferences prefs(Dir()); }
    WriteFile(Dir() / "prefs.json", "second");
    { const Preferences prefs(Dir()); }
    std::vector<std::string> contents;
    for (const auto& name : FileNames(Dir())) {
        contents.push_back(ReadFile(Dir() / name));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(PreferencesDirectory, FollowsXdgDataHomeElseHome) {
    const ScopedEnv home("HOME", "/home/player");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Preferences::DefaultDirectory(), fs::path("/xdg/data/quillbarrow"));
    }
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Preferences::DefaultDirectory(),
                  fs::path("/home/player/.local/share/quillbarrow"));
    }
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Preferences::DefaultDirectory(), fs::path("/home/player/.local/share/quillbarrow"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
