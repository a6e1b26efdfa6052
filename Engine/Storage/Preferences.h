#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/RuntimeModule.h"

namespace Quillbarrow::Engine {

// The player's key-value store: string keys to string values, kept in one JSON file
// (prefs.json) in the data directory. Every change is written through at once and atomically,
// so a crash leaves either the old store or the new one on disk. Keys live inside the file and
// are never used as file names. A damaged file is kept aside as prefs.json.damaged-<time>, a
// warning is logged and the store starts empty.
//
// The app owns one per process as a runtime module:
//   runtime.EmplaceModule<Preferences>(dataDirectory);
// and game code is given it by injection.
class Preferences : public RuntimeModule {
public:
    static constexpr std::string_view FileName = "prefs.json";

    explicit Preferences(std::filesystem::path directory = DefaultDirectory());

    // $XDG_DATA_HOME/quillbarrow, else ~/.local/share/quillbarrow.
    [[nodiscard]] static std::filesystem::path DefaultDirectory();

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The stored value, or nothing when the key is absent.
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
    // Stores the value and writes the store to disk before returning. Returns false (and logs an
    // error) when the text is not valid UTF-8 or the file could not be written; an invalid text
    // is not stored, a value that could not be written stays in memory for this run.
    bool SetString(std::string_view key, std::string_view value);
    // Removes the key and writes the store through; nothing happens when the key is absent.
    // Returns false (and logs an error) when the file could not be written.
    bool DeleteKey(std::string_view key);

    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file; }

    void Tick(FrameStage) override {}

private:
    void Load();
    void SetDamagedFileAside(std::string_view reason);
    bool WriteThrough();

    std::filesystem::path _directory;
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Quillbarrow::Engine
