/*
 * Loads enemy data from JSON text and checks what happens to values that are out of range,
 * malformed or absent. Bad numbers and tints are replaced while loading, with a log message naming
 * the file and the field; a colour without a row is dealt with later, at lookup. A LogCapture is
 * created before each load, because the messages are as much under test as the values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"

namespace Quillbarrow::Tests {
namespace {

using ScriptableObjects::EnemyDataContainerSO;

// The stats text is pasted in unquoted, so it must be a complete JSON object. The content comes
// from the string; the path is what log messages are expected to quote.
std::shared_ptr<EnemyDataContainerSO> Read(const std::string& stats) {
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    return EnemyDataContainerSO::LoadResource(
        R"({"_enemyType": "Orc", "_models": [{"ColorName": "Blue", "InGameCoin": 3, "Stats": )" +
            stats + "}]}",
        "EnemyDataContainers/Test.json", resources);
}

TEST(EnemyDataAssetTests, BadNumbersAreReportedWithFileAndFieldAndReplaced) {
    struct Case {
        const char* stats;
        const char* field;
        // A pointer to member lets each row choose the field that is read back through .* below.
        float Models::EnemyStats::*value;
        float expected;
    };
    // Some replacements depend on a neighbouring field: an animation of 1.5 is cut to the attack
    // duration of 1, and a MaxDamage of 4 is raised to the MinDamage of 6. The others get a fixed
    // value, such as 0.01 for an attack distance of 0.
    const Case cases[] = {
        {R"({"AttackDuration": 1, "AnimationAttackDuration": 1.5})", "AnimationAttackDuration",
         &Models::EnemyStats::AnimationAttackDuration, 1.0f},
        {R"({"AttackDistance": 0})", "AttackDistance", &Models::EnemyStats::AttackDistance, 0.01f},
        {R"({"MaxHealth": 0})", "MaxHealth", &Models::EnemyStats::MaxHealth, 10.0f},
        {R"({"AttackDuration": -2})", "AttackDuration", &Models::EnemyStats::AttackDuration, 1.0f},
        {R"({"MinDamage": 6, "MaxDamage": 4})", "MaxDamage", &Models::EnemyStats::MaxDamage, 6.0f},
        {R"({"MoveSpeed": -1})", "MoveSpeed", &Models::EnemyStats::MoveSpeed, 1.0f},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so an earlier row's message can't satisfy this one.
        Engine::LogCapture log;
        const auto asset = Read(c.stats);
        ASSERT_EQ(asset->Models().size(), 1u);
        EXPECT_EQ(asset->Models()[0].Stats.*c.value, c.expected) << c.stats;
        bool named = false;
        for (const std::string& message : log.Messages()) {
            // File and field must stand in the same message; two messages with one each don't
            // count.
            named = named ||
                    (message.find("EnemyDataContainers/Test.json") != std::string::npos &&
                     message.find(std::string("_models[0].Stats.") + c.field) != std::string::npos);
        }
        EXPECT_TRUE(named) << c.stats;
    }
}

TEST(EnemyDataAssetTests, TheTintIsReadAndABadOneIsReportedAndLeftWhite) {
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    struct Case {
        const char* tint;
        Engine::Color expected;
        bool reported;
    };
    // The tints are raw JSON: the first two are strings, of which only the # form is accepted, and
    // 12 is a number where a string is needed.
    const Case cases[] = {
        {R"("#ff0000")", Engine::Color(1, 0, 0), false},
        {R"("red")", Engine::Color::White(), true},
        {"12", Engine::Color::White(), true},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        const auto asset = EnemyDataContainerSO::LoadResource(
            std::string(R"({"_enemyType": "Orc", "_models": [{"ColorName": "Blue", "Tint": )") +
                c.tint + "}]}",
            "EnemyDataContainers/Test.json", resources);
        ASSERT_EQ(asset->Models().size(), 1u);
        EXPECT_EQ(asset->Models()[0].Tint, c.expected) << c.tint;
        bool reported = false;
        for (const std::string& message : log.Messages()) {
            reported =
                reported || (message.find("EnemyDataContainers/Test.json: _models[0].Tint") !=
                             std::string::npos);
        }
        // Works both ways: a good tint must not be reported either.
        EXPECT_EQ(reported, c.reported) << c.tint;
    }
}

TEST(EnemyDataAssetTests, AMissingColourTakesTheFirstRowWithOneWarning) {
    Engine::LogCapture log;
    const auto asset = Read(R"({"MaxHealth": 33})");
    // Loading may log warnings of its own, so the lookups are counted from here.
    const int afterLoad = log.Count(Engine::LogLevel::Warning);
    EXPECT_EQ(asset->GetEnemyStatsByColorName(Enums::ColorName::Red).MaxHealth, 33.0f);
    // The repeated lookup returns the same 33 but must not warn again.
    EXPECT_EQ(asset->GetEnemyStatsByColorName(Enums::ColorName::Red).MaxHealth, 33.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), afterLoad + 1);
    // Unlike the stats lookup, this one has no fallback: a missing colour gives null, which
    // callers must check.
    EXPECT_EQ(asset->GetEnemyModelByColorName(Enums::ColorName::Red), nullptr);
}

}  // namespace
}  // namespace Quillbarrow::Tests
