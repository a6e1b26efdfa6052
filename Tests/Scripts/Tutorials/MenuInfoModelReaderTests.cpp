/*
 * Feeds JSON text to MenuInfoModelReader::Read and checks both the returned tutorials and the
 * captured log, once with an inline text that has one step too many and once with the shipped menu
 * tutorials.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Tutorials/MenuInfoModelReader.h"

namespace Quillbarrow::Tests::Tutorials {
namespace {

using Quillbarrow::Tutorials::MenuInfoModelReader;

TEST(MenuInfoModelReaderTest, StepsAfterTheBattleButtonAreLeftOutWithAWarning) {
    Engine::LogCapture log;
    const auto tutorials = MenuInfoModelReader::Read(
        R"({"_tutorials":[{"_key":"a","_waveInfoModels":[
            {"IsOpenCardLock":true},{"IsBattleButton":true},{"IsSelectHero":true}]}]})",
        "M.json");
    ASSERT_EQ(tutorials.size(), 1u);
    // Entry 1 is the battle button, so entries 0 and 1 stay and entry 2 is dropped, which leaves
    // two steps.
    ASSERT_EQ(tutorials[0].steps.size(), 2u);
    EXPECT_TRUE(tutorials[0].steps[1].IsBattleButton);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "M.json: _tutorials[0]._waveInfoModels[2]: follows the battle button"))
        << testing::PrintToString(log.Messages());
}

TEST(MenuInfoModelReaderTest, TheShippedMenuTutorialsReadCleanAndEndOnTheBattleButton) {
    Engine::LogCapture log;
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    const auto tutorials =
        MenuInfoModelReader::Read(resources.ReadText("Tutorials/MenuTutorials.json").value_or(""),
                                  "Tutorials/MenuTutorials.json");
    // Stops here on an empty list, because the loop below would then pass without having checked a
    // single tutorial.
    ASSERT_FALSE(tutorials.empty());
    for (const auto& tutorial : tutorials) {
        EXPECT_TRUE(tutorial.steps.back().IsBattleButton) << tutorial.key;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << testing::PrintToString(log.Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests::Tutorials
