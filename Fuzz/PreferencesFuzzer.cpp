#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Storage/Preferences.h"
#include "Fuzz/FuzzInput.h"

using namespace Quillbarrow;

namespace {

std::filesystem::path Directory() {
    static const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("qb-preferences-fuzz-" + std::to_string(::getpid()));
    return directory;
}

}  // namespace

// The bytes as the preferences file: loaded, then a key written through and every key read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const std::filesystem::path directory = Directory();
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "prefs.json", std::ios::binary) << input.Text();
    {
        Engine::Preferences preferences(directory);
        (void)preferences.GetString("player_save_key");
        const bool written = preferences.SetString("soundkey", "{\"IsOn\":true}");
        const Engine::Preferences reread(directory);
        if (written && reread.GetString("soundkey") != preferences.GetString("soundkey")) {
            __builtin_trap();  // a write that reports success must read back
        }
    }
    return 0;
}
