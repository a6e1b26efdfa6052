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
// Only a regular file of at most MaxFileBytes is read; a larger one counts as damaged. A file
// that cannot be opened for lack of permission, or that is not a regular file (a FIFO, a
// device, a directory), is reported and left in place: the store starts empty and keeps this
// run's changes in memory only, so it never writes over what it could not read. A data
// directory that cannot be written is reported once, at start; later failed writes are not
// reported again until one succeeds.
//
// The app owns one per process as a runtime module:
//   runtime.EmplaceModule<Preferences>(dataDirectory);
// and game code is given it by injection.
class Preferences : public RuntimeModule {
public:
    static constexpr std::string_view FileName = "prefs.json";
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    explicit Preferences(std::filesystem::path directory = DefaultDirectory());

    // $XDG_DATA_HOME/quillbarrow, else ~/.local/share/quillbarrow.
    [[nodiscard]] static std::filesystem::path DefaultDirectory();

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The stored value, or nothing when the key is absent.
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
    // Stores the value and writes the store to disk before returning. Returns false (and logs an
    // error, once until a write succeeds again) when the text is not valid UTF-8 or the file could
    // not be written (or is left in place, see above); an invalid text is not stored, a value that
    // could not be written stays in memory for this run.
    bool SetString(std::string_view key, std::string_view value);
    // Removes the key and writes the store through; nothing happens when the key is absent.
    // Returns false (and logs an error, as SetString does) when the file could not be written.
    bool DeleteKey(std::string_view key);

    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file; }

    [[nodiscard]] FrameStages Stages() const override { return {}; }

private:
    void Load();
    void LeaveInPlace(std::string_view reason);
    void SetDamagedFileAside(std::string_view reason);
    void CheckDirectoryWritable();
    bool WriteThrough();
    void ReportWriteFailure(const std::string& message);

    std::filesystem::path _directory;
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
    bool _leftInPlace = false;  // the file on disk was not read: never write over it
    bool _writeFailureReported = false;
};

}  // namespace Quillbarrow::Engine
