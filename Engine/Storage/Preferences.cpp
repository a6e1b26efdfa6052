/*
 * Keeps string keys and values in memory and mirrors them to one JSON file. The constructor loads
 * the file into _values, sorting failures into those that leave the file untouched and those that
 * try to rename it aside, then checks whether the directory can take writes. After that, lookups
 * use _values alone, while SetString and DeleteKey change the map and then call WriteThrough,
 * which rewrites the whole file through a temporary one. _leftInPlace, set only during loading,
 * turns later writes off; _writeFailureReported limits repeated errors in the log.
 */
#include "Engine/Storage/Preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

namespace {

// Reads errno as it stands, so call it before another library call can change it.
std::string ErrnoText() {
    return std::strerror(errno);
}

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

// Writes the whole buffer to the descriptor, retrying short writes.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A zero return makes no progress and could loop forever, so it counts as a failure along
        // with real errors.
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flushes the directory entry: after a rename, fsync on the file alone does not make its new name
// durable.
bool SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Writes the text to a temporary file beside the target, flushes it to disk and renames it
// over the target, so readers only ever see the old file or the complete new one.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view text,
                           std::string& error) {
    // Sharing the target's directory keeps the rename within one file system, where it replaces
    // the target in one step. The name is fixed, so O_TRUNC clears whatever an interrupted run
    // left there.
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an empty or partial file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + temporary.string() + ": " + writeError;
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot replace " + target.string() + ": " + ErrnoText();
        ::unlink(temporary.c_str());
        return false;
    }
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // The target already holds the new text here; failure means only that the rename may not
    // survive a crash.
    if (!SyncDirectory(directory)) {
        error = "cannot flush " + directory.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    // Two owners would close the same descriptor twice, possibly hitting an unrelated file that
    // had reused the number.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int Get() const { return _fd; }

private:
    int _fd;
};

// What reading the store's file found.
struct FileRead {
    // Load leaves the file alone for NoPermission and NotRegular and tries to move it aside for
    // TooLarge and Failed. Only Read carries complete text; the other two may hold a part read
    // before the failure.
    enum class Outcome { Missing, Read, NoPermission, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string detail;
};

std::string_view KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "an entry of another kind";
}

// Reads at most maxBytes of a regular file. Opened without blocking, so a FIFO cannot stall the
// start; its kind is checked before anything is read.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead result;
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0) {
        result.detail = ErrnoText();
        result.outcome = errno == ENOENT   ? FileRead::Outcome::Missing
                         : errno == EACCES ? FileRead::Outcome::NoPermission
                                           : FileRead::Outcome::Failed;
        return result;
    }
    struct stat status {};
    // fstat looks at the open descriptor, not the path, so the entry checked is the one read even
    // if the path is replaced meanwhile.
    if (::fstat(fd.Get(), &status) != 0) {
        result.detail = ErrnoText();
        result.outcome = FileRead::Outcome::Failed;
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.detail = KindOf(status.st_mode);
        result.outcome = FileRead::Outcome::NotRegular;
        return result;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result.detail = std::to_string(status.st_size) + " bytes";
        result.outcome = FileRead::Outcome::TooLarge;
        return result;
    }
    char buffer[64 * 1024];
    // One byte past the limit tells a file that grew while being read.
    while (result.text.size() <= maxBytes) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            result.detail = ErrnoText();
            result.outcome = FileRead::Outcome::Failed;
            return result;
        }
        // End of file is the only way to succeed. With maxBytes at 4194304, a file of exactly that
        // size passes the loop test once more and reads 0 here, while one extra byte ends the loop
        // as TooLarge.
        if (count == 0) {
            result.outcome = FileRead::Outcome::Read;
            return result;
        }
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
    result.detail = "more than " + std::to_string(maxBytes) + " bytes";
    result.outcome = FileRead::Outcome::TooLarge;
    return result;
}

// The directory itself when it exists, else the nearest ancestor that does (where it would be
// created).
std::filesystem::path NearestExisting(std::filesystem::path directory) {
    // For /a/b/c with only /a present this steps up to /a. A relative path can run out of parents
    // and become empty, which then stands for the working directory.
    std::error_code error;
    while (!directory.empty() && !std::filesystem::exists(directory, error)) {
        // A root is its own parent; without this check a root that cannot be found would loop
        // forever.
        const std::filesystem::path parent = directory.parent_path();
        if (parent == directory) {
            break;
        }
        directory = parent;
    }
    return directory.empty() ? std::filesystem::path(".") : directory;
}

// The text resolves only to one second, so FreeAsideName adds a counter when two copies fall in
// the same second.
std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name beside the file that no earlier damaged copy holds.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcTimestamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Borrows the JSON library's own check: dump throws type_error on invalid UTF-8. Text accepted
// here therefore cannot make the dump in WriteThrough throw for its encoding.
bool IsValidUtf8(std::string_view text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

// _directory must stay declared before _file, which is built from that member once the argument
// has been moved from. Load runs first because it decides _leftInPlace; with that set nothing will
// be written, so the directory check has no purpose.
Preferences::Preferences(std::filesystem::path directory)
    : _directory(std::move(directory)), _file(_directory / FileName) {
    Load();
    if (!_leftInPlace) {
        CheckDirectoryWritable();
    }
}

std::filesystem::path Preferences::DefaultDirectory() {
    // Relative XDG paths are invalid by the XDG rules and are ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "quillbarrow";
    }
    return HomeDirectory() / ".local" / "share" / "quillbarrow";
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::optional<std::string> Preferences::GetString(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    // Invalid text is refused before the map is touched, since one bad entry would make each later
    // dump of the whole map throw.
    if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
        Log::Error("Preferences: a key or value is not valid UTF-8 text; not stored.");
        return false;
    }
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::string(value));
    } else {
        found->second.assign(value);
    }
    return WriteThrough();
}

bool Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        // An absent key counts as success without a write, even when _leftInPlace is set.
        return true;
    }
    _values.erase(found);
    return WriteThrough();
}

void Preferences::Load() {
    const FileRead read = ReadRegularFile(_file, MaxFileBytes);
    switch (read.outcome) {
        case FileRead::Outcome::Missing:
            return;
        case FileRead::Outcome::NoPermission:
            LeaveInPlace("cannot be read: " + read.detail);
            return;
        case FileRead::Outcome::NotRegular:
            LeaveInPlace("is " + read.detail + ", not a regular file");
            return;
        case FileRead::Outcome::TooLarge:
            SetDamagedFileAside("too large: " + read.detail + ", at most " +
                                std::to_string(MaxFileBytes));
            return;
        case FileRead::Outcome::Failed:
            SetDamagedFileAside("cannot be read: " + read.detail);
            return;
        case FileRead::Outcome::Read:
            break;
    }
    // The last argument turns exceptions off, so a syntax error gives a discarded value instead of
    // a throw. An empty file ends up there too.
    const nlohmann::json json = nlohmann::json::parse(read.text, nullptr, false);
    if (json.is_discarded()) {
        SetDamagedFileAside("not valid JSON");
        return;
    }
    if (!json.is_object()) {
        SetDamagedFileAside("not a JSON object");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            // Entries before the bad one are already stored: {"a":"1","b":2} has added a when b
            // fails. Clearing keeps the store from starting half loaded.
            _values.clear();
            SetDamagedFileAside("the value of a key is not a string");
            return;
        }
        _values.emplace(key, value.get<std::string>());
    }
}

void Preferences::LeaveInPlace(std::string_view reason) {
    _leftInPlace = true;
    Log::Error("Preferences file " + _file.string() + " " + std::string(reason) +
               "; it is left as it is and this run's changes are not saved. Starting from "
               "defaults.");
}

// Tests without creating anything; WriteThrough makes the directory on the first change. If it is
// missing, the nearest existing ancestor is tested, because the new directory would be made there.
void Preferences::CheckDirectoryWritable() {
    const std::filesystem::path existing = NearestExisting(_directory);
    std::error_code error;
    if (!std::filesystem::is_directory(existing, error)) {
        ReportWriteFailure("Preferences: the data directory " + _directory.string() +
                           " cannot be made: " + existing.string() +
                           " is not a directory. Progress will not be saved.");
        return;
    }
    if (::access(existing.c_str(), W_OK | X_OK) != 0) {
        ReportWriteFailure("Preferences: the data directory " + _directory.string() +
                           " cannot be written (" + existing.string() + ": " + ErrnoText() +
                           "). Progress will not be saved.");
    }
}

void Preferences::ReportWriteFailure(const std::string& message) {
    // exchange sets the flag and returns its old value, so a failure found at start also silences
    // the first failed SetString.
    if (!std::exchange(_writeFailureReported, true)) {
        Log::Error(message);
    }
}

// A successful rename frees the file's own name, so the next write creates a new file instead of
// replacing the damaged one.
void Preferences::SetDamagedFileAside(std::string_view reason) {
    const std::filesystem::path aside = FreeAsideName(_file);
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) {
        Log::Error("Preferences file " + _file.string() + " is damaged (" + std::string(reason) +
                   ") and could not be set aside: " + error.message() + ". Starting empty.");
        return;
    }
    Log::Warning("Preferences file " + _file.string() + " is damaged (" + std::string(reason) +
                 "); kept as " + aside.filename().string() + ". Starting from defaults.");
}

bool Preferences::WriteThrough() {
    if (_leftInPlace) {
        return false;  // reported at start
    }
    std::error_code error;
    // The returned bool only tells whether something was created, and is false for an existing
    // directory, so the error code decides.
    std::filesystem::create_directories(_directory, error);
    if (error) {
        ReportWriteFailure("Preferences: cannot create " + _directory.string() + ": " +
                           error.message());
        return false;
    }
    const std::string text = nlohmann::json(_values).dump();
    std::string writeError;
    if (!ReplaceFileAtomically(_file, text, writeError)) {
        ReportWriteFailure("Preferences: " + writeError);
        return false;
    }
    _writeFailureReported = false;
    return true;
}

}  // namespace Quillbarrow::Engine
