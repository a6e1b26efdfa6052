/*
 * Checks the key-value store that keeps its strings in prefs.json inside a given directory. Most
 * tests make a change through one Preferences object and then open a second one on the same
 * directory, so what they compare has been through the disk. The fixture captures the log, because
 * the store reports trouble there and through the bool results of its calls. Damaged files are
 * moved aside and the store starts empty, whereas files it cannot read stay where they are and
 * later changes live in memory only.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Preferences;
namespace fs = std::filesystem;

// Reads in binary mode, so the bytes can be compared exactly. An empty file gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the function returns. Existing content is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

// The order of directory entries is unspecified, so callers expect a single name or sort what they
// derive from the list.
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
    // The fixture does not create this directory. Tests that put a file there first must create
    // it, the others leave that to the store.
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
        // The first store is still open here, so the values must have reached the disk through
        // SetString itself and not through its destructor.
        const Preferences reopened(Dir());
        EXPECT_EQ(reopened.GetString("soundkey"), R"({"IsOn":true})");
        EXPECT_EQ(reopened.GetString("player_save_key"), R"({"MenuCoin":1,"Gem":2})");
    }

    EXPECT_TRUE(prefs.DeleteKey("soundkey"));
    // Deleting a key that was never stored counts as success.
    EXPECT_TRUE(prefs.DeleteKey("never-stored"));
    EXPECT_FALSE(prefs.HasKey("soundkey"));
    const Preferences reopened(Dir());
    EXPECT_FALSE(reopened.HasKey("soundkey"));
    EXPECT_TRUE(reopened.HasKey("player_save_key"));
    // The exact list also shows that no helper file is left behind by the writes.
    EXPECT_EQ(FileNames(Dir()), std::vector<std::string>{"prefs.json"});
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(PreferencesTest, KeysAreDataNeverFileNames) {
    // Several of these would climb out of the directory, create subdirectories or hit the store's
    // own file if they were used as paths.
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
    // The byte 0xff cannot occur in UTF-8, and the 0xc3 in the next call starts a two-byte
    // sequence that never ends. The value is bad in one call and the key in the other, and each
    // refusal logs one error.
    EXPECT_FALSE(prefs.SetString("bad", std::string("\xff\xfe", 2)));
    EXPECT_FALSE(prefs.SetString(std::string("\xc3", 1), "v"));
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 2);
    EXPECT_EQ(Preferences(Dir()).GetString("kept"), "1");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedNotClaimed) {
    // A plain file stands where the directory should be. Unlike permission bits, this stops root
    // as well, so the test needs no skip.
    WriteFile(_temp.Path() / "not-a-dir", "x");
    Preferences prefs(_temp.Path() / "not-a-dir");
    EXPECT_FALSE(prefs.SetString("k", "v"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Preferences"));
}

// Uses WithParamInterface because the fixture already derives from ::testing::Test, and
// TestWithParam would bring in a second copy of that base.
class DamagedStore : public PreferencesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedStore, IsSetAsideWithAWarningAndTheStoreStartsEmpty) {
    fs::create_directories(Dir());
    const std::string damaged = GetParam();
    WriteFile(Dir() / "prefs.json", damaged);

    Preferences prefs(Dir());
    // One of the cases holds a valid "a" beside a null "b". The key must be missing there too,
    // since a damaged file is rejected as a whole.
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "damaged"));

    std::vector<std::string> names = FileNames(Dir());
    // A single entry means that the file was renamed, not copied, and that no new prefs.json
    // appears before the first write.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u) << names[0];
    EXPECT_EQ(ReadFile(Dir() / names[0]), damaged);

    ASSERT_TRUE(prefs.SetString("a", "fresh"));
    EXPECT_EQ(Preferences(Dir()).GetString("a"), "fresh");
    // Still one warning, so the store opened on the line above found a sound file.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1);
}

// The cases cover an empty file, text cut short, text that is no JSON, valid JSON whose root is
// not an object, and objects with a value that is not a string.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore,
                         ::testing::Values("", "{\"a\":\"1\"", "not json at all", "[\"a\",\"1\"]",
                                           "\"a\"", "{\"a\":1}", "{\"a\":{\"b\":\"c\"}}",
                                           "{\"a\":\"1\",\"b\":null}"));

TEST_F(PreferencesTest, EachDamagedCopyIsKeptUnderItsOwnName) {
    fs::create_directories(Dir());
    WriteFile(Dir() / "prefs.json", "first");
    { const Preferences prefs(Dir()); }
    // The second damaged file appears right after the first, so the name given to the copy must
    // differ even within a short time.
    WriteFile(Dir() / "prefs.json", "second");
    { const Preferences prefs(Dir()); }
    std::vector<std::string> contents;
    for (const auto& name : FileNames(Dir())) {
        contents.push_back(ReadFile(Dir() / name));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// Whether the permission bits stop this process from reading (they do not for root).
bool PermissionBitsApply(const fs::path& directory) {
    const fs::path probe = directory / "permission-probe";
    WriteFile(probe, "x");
    fs::permissions(probe, fs::perms::none);
    // Tries a real open instead of comparing user ids, which also covers a process that may bypass
    // the bits without being root.
    const int fd = ::open(probe.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
    }
    // The probe must go, because callers later expect prefs.json to be the only entry in the
    // directory.
    fs::remove(probe);
    return fd < 0;
}

// Gives the entry back its owner's permissions when the test ends, so it can be cleaned up.
class PermissionsRestorer {
public:
    explicit PermissionsRestorer(fs::path path) : _path(std::move(path)) {}
    ~PermissionsRestorer() {
        std::error_code ignored;
        // The overload with an error code keeps a failure from throwing out of the destructor.
        fs::permissions(_path, fs::perms::owner_all, ignored);
    }
    // A copy would restore the permissions when it is destroyed, possibly while the test still
    // relies on them.
    PermissionsRestorer(const PermissionsRestorer&) = delete;
    PermissionsRestorer& operator=(const PermissionsRestorer&) = delete;

private:
    fs::path _path;
};

// A store file that is not read is left as it is, and nothing is written over it.
struct UnreadStoreCase {
    const char* name;
    // Creates the obstacle at the path of the store file. It may also skip the test.
    std::function<void(const fs::path& file)> make;
    // Text that the logged error must contain.
    const char* reported;
    // Set for cases that prove nothing when the process can read the file in spite of its mode.
    bool needsPermissionBits;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const UnreadStoreCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadStore : public PreferencesTest,
                    public ::testing::WithParamInterface<UnreadStoreCase> {};

TEST_P(UnreadStore, IsReportedLeftInPlaceAndNeverWrittenOver) {
    const UnreadStoreCase& store = GetParam();
    fs::create_directories(Dir());
    if (store.needsPermissionBits && !PermissionBitsApply(Dir())) {
        GTEST_SKIP() << "permission bits do not stop reads for this user (root)";
    }
    const fs::path file = Dir() / "prefs.json";
    store.make(file);
    // GTEST_SKIP inside the case's function returns from that function only, so the test body has
    // to stop by itself.
    if (IsSkipped()) {
        return;
    }
    const PermissionsRestorer restore(file);
    // Looks at the entry itself without following links, so the device case notices if its symlink
    // is replaced by a regular file.
    const fs::file_status before = fs::symlink_status(file);

    // The FIFO has no writer, so a plain blocking open for reading would hang here.
    Preferences prefs(Dir());
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_EQ(_log.Count(LogLevel::Error), 1) << ::testing::PrintToString(_log.Messages());
    EXPECT_TRUE(_log.Contains(LogLevel::Error, store.reported));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "left as it is"));
    EXPECT_FALSE(_log.Contains("damaged"));

    // False means not saved, yet the new value can be read back from this object for the rest of
    // its life.
    EXPECT_FALSE(prefs.SetString("a", "kept in memory"));
    EXPECT_EQ(prefs.GetString("a"), "kept in memory");
    EXPECT_EQ(_log.Count(LogLevel::Error), 1) << "reported once, at start";
    EXPECT_EQ(FileNames(Dir()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
}

// The last argument names each instance after its case, so a failure shows up under a name ending
// in /Fifo or /Device instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadStore,
    ::testing::Values(
        UnreadStoreCase{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
                        "is a FIFO", false},
        UnreadStoreCase{"Device",
                        [](const fs::path& f) {
                            if (::access("/dev/null", R_OK) != 0) {
                                GTEST_SKIP() << "this user may not open /dev/null";
                            }
                            fs::create_symlink("/dev/null", f);
                        },
                        "is a device", false},
        UnreadStoreCase{"Directory", [](const fs::path& f) { fs::create_directory(f); },
                        "is a directory", false},
        UnreadStoreCase{"NoReadPermission",
                        [](const fs::path& f) {
                            // The content is a valid store, so the missing permission is the only
                            // thing that can stop the read.
                            WriteFile(f, R"({"a":"saved"})");
                            fs::permissions(f, fs::perms::none);
                        },
                        "cannot be read: Permission denied", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PreferencesTest, AnUnreadableFileKeepsItsContent) {
    fs::create_directories(Dir());
    if (!PermissionBitsApply(Dir())) {
        GTEST_SKIP() << "permission bits do not stop reads for this user (root)";
    }
    const fs::path file = Dir() / "prefs.json";
    WriteFile(file, R"({"a":"saved"})");
    fs::permissions(file, fs::perms::none);
    {
        // The inner scope ends the store before the file is checked, so a late write from its
        // destructor would be noticed too.
        Preferences prefs(Dir());
        EXPECT_FALSE(prefs.SetString("a", "new"));
    }
    // The file must be readable again, or the store opened next could not load it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Preferences(Dir()).GetString("a"), "saved");
}

TEST_F(PreferencesTest, AFileLargerThanTheLimitIsSetAsideUnread) {
    fs::create_directories(Dir());
    // The value alone fills the limit, and the quotes, key and braces around it put the file 8
    // bytes over.
    const std::string huge = "{\"a\":\"" + std::string(Preferences::MaxFileBytes, 'x') + "\"}";
    WriteFile(Dir() / "prefs.json", huge);
    Preferences prefs(Dir());
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "too large"));
    const std::vector<std::string> names = FileNames(Dir());
    ASSERT_EQ(names.size(), 1u);
    // The same size shows that the file was moved aside whole, not truncated.
    EXPECT_EQ(fs::file_size(Dir() / names[0]), huge.size());
    EXPECT_TRUE(prefs.SetString("a", "fresh"));
}

TEST_F(PreferencesTest, ADataDirectoryThatCannotBeWrittenIsReportedOnceAtStart) {
    fs::create_directories(Dir());
    if (!PermissionBitsApply(Dir())) {
        GTEST_SKIP() << "permission bits do not stop writes for this user (root)";
    }
    // The directory can still be listed and entered, but no file can be created or renamed in it.
    fs::permissions(Dir(), fs::perms::owner_read | fs::perms::owner_exec);
    const PermissionsRestorer restore(Dir());
    Preferences prefs(Dir());
    // The error comes from opening the store, before any change is made. The failed calls below
    // must not add more.
    ASSERT_EQ(_log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "cannot be written"));
    EXPECT_FALSE(prefs.SetString("a", "1"));
    EXPECT_FALSE(prefs.SetString("b", "2"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 1);
    EXPECT_EQ(prefs.GetString("b"), "2");  // kept for this run

    fs::permissions(Dir(), fs::perms::owner_all);
    EXPECT_TRUE(prefs.SetString("c", "3"));  // written once the directory can be
    // "a" was set while the directory was read-only. It is on disk now because a successful write
    // saves everything held in memory, not just the key being set.
    EXPECT_EQ(Preferences(Dir()).GetString("a"), "1");
}

TEST(PreferencesDirectory, FollowsXdgDataHomeElseHome) {
    const ScopedEnv home("HOME", "/home/player");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Preferences::DefaultDirectory(), fs::path("/xdg/data/quillbarrow"));
    }
    {
        // A relative path counts as not set, as the XDG base directory rules demand, so the lookup
        // falls back to HOME.
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Preferences::DefaultDirectory(),
                  fs::path("/home/player/.local/share/quillbarrow"));
    }
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Preferences::DefaultDirectory(), fs::path("/home/player/.local/share/quillbarrow"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
