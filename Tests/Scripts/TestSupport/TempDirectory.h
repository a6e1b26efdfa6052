/*
 * Creates a directory under the system's temporary path, named after the running test and the
 * process id, so that parallel test processes do not share one.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Quillbarrow::Tests {

// A fresh directory for one test, removed when the test ends.
class TempDirectory {
public:
    TempDirectory() {
        // Null when no test is running, so create this object only inside a test or its fixture.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("qb-") + test->test_suite_name() + "-" + test->name() +
                                 "-" + std::to_string(::getpid());
        std::string safe;
        for (char c : name) {
            // Parameterized test names contain slashes; turning them into underscores keeps the
            // name a single path component.
            safe += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
        }
        _path = std::filesystem::temp_directory_path() / safe;
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDirectory() {
        // The error code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Quillbarrow::Tests
