/*
 * Checks that saving a PNG is all or nothing: afterwards the name holds either the new picture or
 * what was there before, with no stray files beside it. Each test saves a noise surface in a
 * temporary directory of its own, then looks at the target and its neighbours. A full disk is
 * imitated by a file size limit on the whole process, in force only around the save so that the
 * test's own writes are not cut short.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Backends/Sdl/SdlSurface.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::SdlSurface;
namespace fs = std::filesystem;

// Noise, so the PNG does not compress to a few bytes.
Engine::SdlSurfacePtr Noise() {
    Engine::SdlSurfacePtr surface = SdlSurface::CreateArgb(256, 256);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // A xorshift generator with a fixed seed, so each call gives the same picture. The seed must
    // not be zero, as a zero state would stay zero.
    std::uint32_t state = 2463534242u;
    for (int i = 0; i < 256 * 256; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Sets the alpha byte to full, so the noise is only in the colours.
        pixels[i] = state | 0xff000000u;
    }
    return surface;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files under the directory other than the ones named.
int Leftovers(const fs::path& folder, const fs::path& keep) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Whole paths are compared, so keep has to be built from the same folder path that is
        // passed in.
        count += entry.path() != keep ? 1 : 0;
    }
    return count;
}

// Makes every file this process writes stop at a few kilobytes, as a full disk would.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error instead. It is ignored before the limit drops, and
    // the hard limit is kept so that the soft one can be raised again later.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit goes first, so the old handler is not back while
    // writes can still run into it.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_handler)(int) = nullptr;
};

TEST(PngFileTest, ASavedPngReadsBackAndReplacesTheOldFile) {
    TempDirectory folder;
    const fs::path file = folder.Path() / "shot.png";
    // The stream is a temporary that closes at the end of the statement, so the old text is in the
    // file before the save.
    std::ofstream(file) << "old";
    const Engine::SdlSurfacePtr surface = Noise();
    std::string error;
    ASSERT_TRUE(SdlSurface::SavePng(*surface, file, error)) << error;
    const Engine::SdlSurfacePtr loaded = SdlSurface::LoadArgb(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 256);
    EXPECT_EQ(Leftovers(folder.Path(), file), 0) << "no temporary file is left";

    // Through a link the file it names is written, and the link stays.
    const fs::path link = folder.Path() / "link.png";
    fs::create_symlink(file, link);
    ASSERT_TRUE(SdlSurface::SavePng(*surface, link, error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(SdlSurface::LoadArgb(file), nullptr);
}

// A write that fails part-way (the disk fills up), in the middle or only at the last flush, is
// reported, leaves no partial file under the name and keeps the file that was there.
TEST(PngFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    TempDirectory folder;
    const Engine::SdlSurfacePtr surface = Noise();
    std::string error;
    const fs::path whole = folder.Path() / "whole.png";
    ASSERT_TRUE(SdlSurface::SavePng(*surface, whole, error)) << error;
    // The full size is learned from one save without a limit. The noise is the same each time, so
    // it also tells where a later save would end.
    const auto size = static_cast<rlim_t>(fs::file_size(whole));
    fs::remove(whole);

    const fs::path file = folder.Path() / "shot.png";
    // 4096 bytes stop the save early, and size - 10 lets all but the last bytes through.
    for (const rlim_t limit : {rlim_t{4096}, size - 10}) {
        SCOPED_TRACE(limit);
        std::ofstream(file) << "the previous screenshot";
        bool saved = true;
        {
            // The inner block lifts the limit before the checks and before the next round writes
            // the old file again.
            const FileSizeLimit fileSize(limit);
            saved = SdlSurface::SavePng(*surface, file, error);
        }
        EXPECT_FALSE(saved);
        EXPECT_NE(error.find("cannot write " + file.string()), std::string::npos) << error;
        EXPECT_EQ(ReadAll(file), "the previous screenshot");
        EXPECT_EQ(Leftovers(folder.Path(), file), 0) << "no temporary file is left";
    }
}

TEST(PngFileTest, ANameThatCannotTakeTheFileIsReported) {
    TempDirectory folder;
    const fs::path directory = folder.Path() / "a folder";
    fs::create_directory(directory);
    struct Case {
        fs::path file;
        std::string says;
    };
    const Case cases[] = {
        {directory, "not a regular file"},
        {"/dev/full", "not a regular file"},
        {folder.Path() / "missing" / "shot.png", "No such file or directory"},
    };
    const Engine::SdlSurfacePtr surface = Noise();
    for (const Case& c : cases) {
        // Not every system has this device, and without it the expected message would differ.
        if (c.file == "/dev/full" && !fs::exists(c.file)) {
            continue;
        }
        SCOPED_TRACE(c.file.string());
        std::string error;
        EXPECT_FALSE(SdlSurface::SavePng(*surface, c.file, error));
        EXPECT_NE(error.find("cannot write " + c.file.string() + ": " + c.says), std::string::npos)
            << error;
    }
    // A save that renamed a finished file over its target would have replaced the device with a
    // regular file, so both kinds of target are checked afterwards.
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_TRUE(!fs::exists("/dev/full") || fs::is_character_file("/dev/full"));
    EXPECT_EQ(Leftovers(folder.Path(), directory), 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
