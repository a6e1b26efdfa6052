/*
 * Checks that plain structs turn into JSON text and come back with the same values. Each struct is
 * registered with QB_RECORD, whose member list gives the names and order that JsonRecords::Write
 * prints and the names that JsonRecords::Read looks up. Read returns a result object instead of
 * throwing: the tests check Ok() before they use Value(), take the reason from Error(), and use
 * ValueOr() where a fallback is enough.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Storage/JsonRecords.h"

namespace Quillbarrow::Tests::Records {

enum class Kind { None, A, B, C, Warrior };
enum class Small : std::uint8_t { Zero, One };

struct Wallet {
    int MenuCoin;
    int Gem;
};
QB_RECORD(Wallet, MenuCoin, Gem)

// Declared out of alphabetical order: the text must follow declaration order.
struct Mixed {
    int Zeta;
    bool IsOn;
    // The type is qualified because the member carries the same name. A bare Kind would change its
    // meaning within the struct, which a compiler may reject.
    Records::Kind Kind;
    int Alpha;
};
QB_RECORD(Mixed, Zeta, IsOn, Kind, Alpha)

struct Holder {
    struct Flags {
        bool IsLock;
        bool CanClicked;
    };
};
QB_RECORD(Holder::Flags, IsLock, CanClicked)

struct WithDefaults {
    // Both defaults differ from zero and false, so a read that kept them would fail the test for
    // missing members.
    int Count = 7;
    bool IsDone = true;
};
QB_RECORD(WithDefaults, Count, IsDone)

struct Narrow {
    Small Level;
    std::uint8_t Byte;
    float Ratio;
};
QB_RECORD(Narrow, Level, Byte, Ratio)

}  // namespace Quillbarrow::Tests::Records

namespace Quillbarrow::Tests {
namespace {

using Engine::JsonRecords;
using namespace Records;

TEST(JsonRecordsWrite, ProducesCompactTextInDeclarationOrder) {
    EXPECT_EQ(JsonRecords::Write(Wallet{120, -3}), R"({"MenuCoin":120,"Gem":-3})");
    EXPECT_EQ(JsonRecords::Write(Mixed{9, true, Kind::Warrior, 1}),
              R"({"Zeta":9,"IsOn":true,"Kind":4,"Alpha":1})");
    EXPECT_EQ(JsonRecords::Write(Holder::Flags{false, true}),
              R"({"IsLock":false,"CanClicked":true})");
    // 200 does not fit a signed 8-bit value, so this also shows that the byte is printed as an
    // unsigned number and not as a character. 0.5 is exact in binary, which keeps the expected
    // text short.
    EXPECT_EQ(JsonRecords::Write(Narrow{Small::One, 200, 0.5f}),
              R"({"Level":1,"Byte":200,"Ratio":0.5})");
}

TEST(JsonRecordsWrite, BareValuesStandAlone) {
    EXPECT_EQ(JsonRecords::Write(true), "true");
    EXPECT_EQ(JsonRecords::Write(false), "false");
    EXPECT_EQ(JsonRecords::Write(Kind::Warrior), "4");
    EXPECT_EQ(JsonRecords::Write(-12), "-12");
}

TEST(JsonRecordsRead, MatchesMembersByNameWhateverTheirOrder) {
    const auto read = JsonRecords::Read<Mixed>(R"({"Alpha":5,"Kind":2,"IsOn":true,"Zeta":-1})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Zeta, -1);
    EXPECT_TRUE(read.Value().IsOn);
    EXPECT_EQ(read.Value().Kind, Kind::B);
    EXPECT_EQ(read.Value().Alpha, 5);
}

TEST(JsonRecordsRead, MissingMembersAreZeroAndExtraOnesSkipped) {
    // Zero even where the struct declares other defaults.
    const auto missing = JsonRecords::Read<WithDefaults>("{}");
    ASSERT_TRUE(missing.Ok());
    EXPECT_EQ(missing.Value().Count, 0);
    EXPECT_FALSE(missing.Value().IsDone);

    // The unknown member holds an object, an array and a null, so skipping it means stepping over
    // a whole nested value and still finding MenuCoin behind it.
    const auto extra = JsonRecords::Read<Wallet>(
        R"({"Gem":4,"Legacy":{"deep":[1,2,{"x":null}]},"Name":"x","MenuCoin":2})");
    ASSERT_TRUE(extra.Ok()) << extra.Error();
    EXPECT_EQ(extra.Value().MenuCoin, 2);
    EXPECT_EQ(extra.Value().Gem, 4);
}

TEST(JsonRecordsRead, RoundTripsWhatItWrites) {
    const Mixed original{-40, true, Kind::C, 2147483647};
    const auto read = JsonRecords::Read<Mixed>(JsonRecords::Write(original));
    ASSERT_TRUE(read.Ok());
    // Mixed has no equality operator, so the two records are compared through their text. The last
    // member is the largest 32-bit int, the edge of what a read accepts.
    EXPECT_EQ(JsonRecords::Write(read.Value()), JsonRecords::Write(original));
    // Each fallback differs from the expected value, so a failed read cannot pass as a good one.
    EXPECT_EQ(JsonRecords::Read<bool>("true").ValueOr(false), true);
    EXPECT_EQ(JsonRecords::Read<Kind>("4").ValueOr(Kind::None), Kind::Warrior);
}

struct BadText {
    const char* text;
    // A part of the expected error text, not the whole message.
    const char* errorMentions;
};

class JsonRecordsReadFailure : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonRecordsReadFailure, ReportsTheProblemInsteadOfThrowing) {
    const BadText& bad = GetParam();
    const auto read = JsonRecords::Read<Wallet>(bad.text);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find(bad.errorMentions), std::string::npos) << read.Error();
    // No bad text holds a Gem of 2, so a 2 here can come only from the fallback.
    EXPECT_EQ(read.ValueOr(Wallet{1, 2}).Gem, 2);
}

// The cases run from broken syntax through a wrong root type to wrong member values. Numbers
// beyond the range of a double, such as 1e999, count as invalid JSON, while 2147483648 parses well
// and is refused later because it is one more than an int can hold. A fraction, a null, a quoted
// number and a bool are refused for an int, not converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordsReadFailure,
    ::testing::Values(BadText{"", "not valid JSON"}, BadText{"{\"MenuCoin\":", "not valid JSON"},
                      BadText{"{\"MenuCoin\":1}trailing", "not valid JSON"},
                      BadText{"{\"MenuCoin\":-2e308}", "not valid JSON"},
                      BadText{"{\"Gem\":1e999}", "not valid JSON"},
                      BadText{"[1,2]", "expected an object"}, BadText{"true", "expected an object"},
                      BadText{"{\"Gem\":\"3\"}", "Gem: expected an integer"},
                      BadText{"{\"Gem\":null}", "Gem: expected an integer"},
                      BadText{"{\"Gem\":1.5}", "Gem: expected an integer"},
                      BadText{"{\"Gem\":true}", "Gem: expected an integer"},
                      BadText{"{\"MenuCoin\":2147483648}",
                              "MenuCoin: expected an integer in range"},
                      BadText{"{\"MenuCoin\":-2147483649}", "MenuCoin: expected an integer"}));

TEST(JsonRecordsRead, ChecksBoolsEnumsAndNarrowFields) {
    EXPECT_FALSE(JsonRecords::Read<Holder::Flags>(R"({"IsLock":1})").Ok());
    // Cut down to eight bits, 256 would become 0 and the -1 below would become 255. Both must fail
    // instead of wrapping.
    EXPECT_FALSE(JsonRecords::Read<Narrow>(R"({"Level":256})").Ok());
    EXPECT_FALSE(JsonRecords::Read<Narrow>(R"({"Byte":-1})").Ok());
    EXPECT_FALSE(JsonRecords::Read<Narrow>(R"({"Ratio":"0.5"})").Ok());
    // This number and the 1e39 below fit a double but exceed the largest float, about 3.4e38, so
    // the range check has to use the target type.
    EXPECT_FALSE(JsonRecords::Read<Narrow>(R"({"Ratio":-8.8e53})").Ok());
    EXPECT_FALSE(JsonRecords::Read<float>("1e39").Ok());
    EXPECT_FALSE(JsonRecords::Read<bool>("1").Ok());
    // 255 is the top of the byte's range, and a whole number is accepted for a float member.
    const auto narrow = JsonRecords::Read<Narrow>(R"({"Level":1,"Byte":255,"Ratio":2})");
    ASSERT_TRUE(narrow.Ok()) << narrow.Error();
    EXPECT_EQ(narrow.Value().Level, Small::One);
    EXPECT_EQ(narrow.Value().Byte, 255);
    EXPECT_FLOAT_EQ(narrow.Value().Ratio, 2.0f);
}

}  // namespace
}  // namespace Quillbarrow::Tests
