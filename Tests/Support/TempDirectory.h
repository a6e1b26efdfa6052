/*
 * Creates a uniquely named directory on construction and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Quillbarrow::Tests {

// A fresh directory under the system temp folder, removed with everything in it.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qb-test-XXXXXX").string();
        // Replaces the X characters in place, so pattern then holds the real path.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        // This overload reports errors through the code instead of throwing out of a destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same directory twice.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Quillbarrow::Tests
