/*
 * Measures the preferences store and the JSON record code: saving one key among many, reopening a
 * filled store, and converting a small struct to text and back. The store benches each work in a
 * new temporary directory and use an inner scope to destroy the filling store before the directory
 * is reopened or removed.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonRecords.h"
#include "Engine/Storage/Preferences.h"

namespace Quillbarrow::Bench {

struct BenchChapterLevel {
    int ChapterCount;
    int EndlessChapterCount;
    int LevelCount;
};
// C++ cannot list a struct's fields by itself, so a field missing here is unknown to JsonRecords.
QB_RECORD(BenchChapterLevel, ChapterCount, EndlessChapterCount, LevelCount)

namespace {

// mkdtemp replaces the X's inside the string it is given, so pattern holds the real path
// afterwards; on failure the result is an empty path.
std::filesystem::path MakeTempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// One save as the game makes it: a write-through of the whole store, fsync and rename included.
void BM_PreferencesSetString(benchmark::State& state) {
    const std::filesystem::path directory = MakeTempDirectory();
    {
        Engine::Preferences prefs(directory);
        // Filled before timing, so the argument sets how large a store each timed save has to
        // write.
        for (int i = 0; i < state.range(0); ++i) {
            prefs.SetString("key" + std::to_string(i), R"({"IsOn":true})");
        }
        int value = 0;
        for (auto _ : state) {
            // The rising number makes each save differ from the one before.
            prefs.SetString("player_save_key",
                            R"({"MenuCoin":)" + std::to_string(++value) + R"(,"Gem":3})");
        }
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_PreferencesSetString)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PreferencesOpen(benchmark::State& state) {
    const std::filesystem::path directory = MakeTempDirectory();
    {
        Engine::Preferences prefs(directory);
        for (int i = 0; i < state.range(0); ++i) {
            prefs.SetString("key" + std::to_string(i), R"({"IsOn":true})");
        }
    }
    for (auto _ : state) {
        Engine::Preferences reopened(directory);
        // Looking up a key gives the optimizer a result it must keep.
        benchmark::DoNotOptimize(reopened.HasKey("key0"));
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_PreferencesOpen)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_JsonRecordWrite(benchmark::State& state) {
    const BenchChapterLevel record{3, 7, 12};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::JsonRecords::Write(record));
    }
}
BENCHMARK(BM_JsonRecordWrite);

void BM_JsonRecordRead(benchmark::State& state) {
    const std::string text = R"({"ChapterCount":3,"EndlessChapterCount":7,"LevelCount":12})";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::JsonRecords::Read<BenchChapterLevel>(text));
    }
}
BENCHMARK(BM_JsonRecordRead);

}  // namespace
}  // namespace Quillbarrow::Bench
