/*
 * Feeds JSON text to the wave info reader and checks both what it logs and what it returns. One
 * test walks through small broken inputs, each expected to give a warning that names the file and
 * the field, and a count of the tutorials that survive. The other reads the game's own tutorial
 * file and expects no warning at all, then looks at the steps of the first tutorial.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"

namespace Quillbarrow::Tests::Tutorials {
namespace {

using Quillbarrow::Tutorials::WaveInfoModelReader;

struct BadContent {
    const char* name;
    const char* json;
    const char* warning;  // names the file and the field
    std::size_t tutorials;
};

TEST(WaveInfoModelReaderTest, BadEntriesAreReportedWithFileAndField) {
    // A fault does not always cost the tutorial. A step with two flags still leaves one tutorial,
    // while a lone step with no flag, or a card move with an empty cell list, leaves none.
    const BadContent cases[] = {
        {"empty key",
         R"({"_tutorials":[{"_key":"","_waveInfoModels":[{"IsFightButtonClick":true}]}]})",
         "T.json: _tutorials[0]._key: is empty", 1},
        {"repeated key",
         R"({"_tutorials":[{"_key":"a","_waveInfoModels":[{"IsFightButtonClick":true}]},
                            {"_key":"a","_waveInfoModels":[{"IsFightButtonClick":true}]}]})",
         "T.json: _tutorials[1]._key: repeats another key", 2},
        {"later start",
         R"({"_tutorials":[{"_key":"a","_tutorialIndex":1,"_waveInfoModels":[{"IsFightButtonClick":true}]}]})",
         "T.json: _tutorials[0]._tutorialIndex: must be 0", 1},
        {"no flag", R"({"_tutorials":[{"_key":"a","_waveInfoModels":[{}]}]})",
         "T.json: _tutorials[0]._waveInfoModels[0]: sets no step flag", 0},
        {"two flags",
         R"({"_tutorials":[{"_key":"a","_waveInfoModels":[{"IsCardMove":true,"IsFightButtonClick":true,"GridIndexs":[{"x":1,"y":1}]}]}]})",
         "T.json: _tutorials[0]._waveInfoModels[0].IsFightButtonClick: is set beside IsCardMove",
         1},
        {"no cells",
         R"({"_tutorials":[{"_key":"a","_waveInfoModels":[{"IsCardMove":true,"GridIndexs":[]}]}]})",
         "T.json: _tutorials[0]._waveInfoModels[0].GridIndexs: holds no cell", 0},
        {"a cell without x",
         R"({"_tutorials":[{"_key":"a","_waveInfoModels":[{"IsCardMove":true,"GridIndexs":[{"y":1}]}]}]})",
         "T.json: _tutorials[0]._waveInfoModels[0].GridIndexs[0].x", 1},
        {"not a list", R"({"_tutorials":{}})", "T.json: _tutorials", 0},
    };
    for (const BadContent& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A new capture for each case keeps a warning logged by an earlier input from satisfying
        // this one.
        Engine::LogCapture log;
        const auto tutorials = WaveInfoModelReader::Read(bad.json, "T.json");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, bad.warning))
            << testing::PrintToString(log.Messages());
        EXPECT_EQ(tutorials.size(), bad.tutorials);
        for (const auto& tutorial : tutorials) {
            // Matters most for the "empty key" case: one tutorial is returned there, so the reader
            // must have given it some other key.
            EXPECT_FALSE(tutorial.key.empty());
        }
    }
}

TEST(WaveInfoModelReaderTest, TheAuthoredBattleTutorialsReadCleanly) {
    Engine::LogCapture log;
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    const auto text = resources.ReadText("Tutorials/GameTutorials.json");
    // Stops the test here, because the next read dereferences the text.
    ASSERT_TRUE(text);
    const auto tutorials = WaveInfoModelReader::Read(*text, "Tutorials/GameTutorials.json");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << testing::PrintToString(log.Messages());
    ASSERT_FALSE(tutorials.empty());
    // The first tutorial leads to a fight and a first chain on the cells open from the start.
    const auto& first = tutorials.front().steps;
    // Collected over all steps, so the test asks that both kinds occur and does not fix their
    // order.
    bool chain = false;
    bool fight = false;
    for (const auto& step : first) {
        fight = fight || step.IsFightButtonClick;
        chain = chain || step.IsCardMove;
        for (const Engine::Int2 cell : step.GridIndexs) {
            // Both bounds are inclusive, which leaves the nine cells from (2,2) to (4,4); a cell
            // such as (1,2) would fail.
            EXPECT_TRUE(cell.x >= 2 && cell.x <= 4 && cell.y >= 2 && cell.y <= 4);
        }
    }
    EXPECT_TRUE(chain);
    EXPECT_TRUE(fight);
}

}  // namespace
}  // namespace Quillbarrow::Tests::Tutorials
