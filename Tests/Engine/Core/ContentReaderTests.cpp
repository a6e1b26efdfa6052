/*
 * Feeds small JSON texts to ContentReader and checks both what is read and what is reported. A bad
 * value yields the caller's fallback plus one message with file and field path, which is kept in
 * Problems() and also sent to the log. Readers for nested objects and arrays add to the same list
 * as the root. Text that cannot be used as an object gives one error and then reads as if it were
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/ContentReader.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Color;
using Engine::ContentReader;
using Engine::LogCapture;
using Engine::LogLevel;

enum class Shape { Round, Square };

// The entries must stand in the order of the enumerators, because a Shape's number is used below
// as the index into this table: Square is 1 and finds "square".
constexpr std::pair<const char*, Shape> ShapeNames[] = {{"round", Shape::Round},
                                                        {"square", Shape::Square}};

// One field of {"v": <text>} read one way: what it reads as, and the one message (empty: none).
TEST(ContentReaderTest, EachBadValueTakesTheFallbackWithOneMessageNamingFileAndField) {
    // The value is raw JSON, spliced in without quotes, so a text needs its own: 3 is a number and
    // "\"3\"" a text.
    struct Case {
        const char* value;
        std::function<std::string(const ContentReader&)> read;
        std::string expected;
        std::string message;
    };
    const auto asInt = [](Engine::Range<int> range) {
        // The range is captured by value because the returned function is called long after asInt
        // has returned.
        return [range](const ContentReader& c) { return std::to_string(c.Int("v", 7, range)); };
    };
    const auto asFloat = [](const ContentReader& c) {
        // std::to_string prints six decimals, hence "2.500000" for 2.5 in the table, while the
        // messages write the fallback as 0.5.
        return std::to_string(c.Float("v", 0.5f, {0.0f, 10.0f}));
    };
    const auto asShape = [](const ContentReader& c) {
        return std::string(
            ShapeNames[static_cast<int>(
                           c.Choice("v", Shape::Square, ContentReader::Names<Shape>(ShapeNames)))]
                .first);
    };
    const auto asColour = [](const ContentReader& c) {
        const Color colour = c.Color("v", Color::Black());
        // Red and alpha are enough to tell the cases apart: hex 80 gives alpha 128, three array
        // entries leave alpha at 255, and the black fallback reads as "0,255".
        return std::to_string(colour.Byte(colour.r)) + "," + std::to_string(colour.Byte(colour.a));
    };
    const std::string v = "F.json: v: ";
    // A limited range is named in the message, while INT_MIN to INT_MAX is left out of it. The
    // largest unsigned 64-bit number and 1e300 check that a value too big for the target type is
    // refused instead of being cut down to fit.
    const Case cases[] = {
        {"3", asInt({1, 5}), "3", ""},
        {"1000000000", asInt({1, 16}), "7", v + "expected an integer from 1 to 16; using 7."},
        {"-1", asInt({1, 16}), "7", v + "expected an integer from 1 to 16; using 7."},
        {"18446744073709551615", asInt({INT_MIN, INT_MAX}), "7",
         v + "expected an integer; using 7."},
        {"2.5", asInt({INT_MIN, INT_MAX}), "7", v + "expected an integer; using 7."},
        {"\"3\"", asInt({INT_MIN, INT_MAX}), "7", v + "expected an integer; using 7."},
        {"2.5", asFloat, "2.500000", ""},
        {"11", asFloat, "0.500000", v + "expected a number from 0 to 10; using 0.5."},
        {"1e300", asFloat, "0.500000", v + "expected a number from 0 to 10; using 0.5."},
        {"null", asFloat, "0.500000", v + "expected a number from 0 to 10; using 0.5."},
        {"\"round\"", asShape, "round", ""},
        {"\"oval\"", asShape, "square", v + "expected one of round, square; using square."},
        {"\"#ff000080\"", asColour, "255,128", ""},
        {"[1, 0, 0]", asColour, "255,255", ""},
        {"[2, 0, 0]", asColour, "0,255",
         v + "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1); using "
             "#000000ff."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        LogCapture log;
        const auto content =
            ContentReader::Parse(std::string("{\"v\": ") + c.value + "}", "F.json");
        EXPECT_EQ(c.read(content), c.expected);
        const std::vector<std::string> expected =
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(content.Problems(), expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(expected.size()));
    }
}

TEST(ContentReaderTest, PathsNameTheFieldFromTheRootAndEveryProblemIsKept) {
    LogCapture log;
    const auto content = ContentReader::Parse(
        R"({"items": [{"size": 3}, {"size": "big", "inner": {"on": 1}}], "tags": ["a", 2]})",
        "Dir/F.json");
    const std::vector<ContentReader> items = content.Array("items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Int("size", 1), 3);
    EXPECT_EQ(items[1].Int("size", 1), 1);
    // The fallback equals what a lenient reading of 1 would give, so this line alone proves
    // little; the message expected for items[1].inner.on shows that the number was refused.
    EXPECT_TRUE(items[1].Object("inner").Bool("on", true));
    EXPECT_EQ(items[0].String("name", "x"), "x");
    // An entry of the wrong type is dropped from the list, so two entries in the file become one
    // text.
    EXPECT_EQ(content.Strings("tags"), std::vector<std::string>{"a"});
    // Problems are listed in the order of the reads above, not in the order of the file:
    // items[1].size comes before items[0].name because it was read first.
    const std::vector<std::string> expected = {
        "Dir/F.json: items[1].size: expected an integer; using 1.",
        "Dir/F.json: items[1].inner.on: expected true or false; using true.",
        "Dir/F.json: items[0].name: is missing; using the default.",
        "Dir/F.json: tags[1]: expected a text; skipped.",
    };
    EXPECT_EQ(content.Problems(), expected);
    EXPECT_EQ(items[0].Problems(), expected) << "one list for the whole file";
    EXPECT_EQ(log.Messages(), expected);
}

TEST(ContentReaderTest, OptionalFieldsTakeTheirFallbackQuietlyUnlessRequired) {
    LogCapture log;
    const auto content =
        ContentReader::Parse(R"({"a": 1})", "F.json", ContentReader::Fields::Optional);
    EXPECT_EQ(content.Int("b", 4), 4);
    EXPECT_TRUE(content.Array("list").empty());
    EXPECT_TRUE(content.Problems().empty());
    // Require reports a missing field even though the reader treats fields as optional; a field
    // that is present adds no message.
    EXPECT_TRUE(content.Require("a"));
    EXPECT_FALSE(content.Require("name"));
    EXPECT_EQ(content.Problems(), std::vector<std::string>{"F.json: name: is missing."});
}

TEST(ContentReaderTest, TextThatIsNoObjectIsOneErrorAndReadsAsEmpty) {
    const std::string tooLarge = "{\"Voices\": 1e999}";  // the parser's overflow, not a throw
    for (const std::string& text :
         {std::string(), std::string("{oops"), std::string("[1]"), std::string("7"), tooLarge}) {
        SCOPED_TRACE(text);
        LogCapture log;
        const auto content = ContentReader::Parse(text, "F.json");
        EXPECT_FALSE(content.IsReadable());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // Stops the test here if the list is empty, since the next line reads its first entry.
        ASSERT_EQ(content.Problems().size(), 1u);
        EXPECT_TRUE(content.Problems()[0].starts_with("F.json: ")) << content.Problems()[0];
        // The overflowing text does contain a Voices field, so getting the fallback 2 shows that
        // nothing of a refused text is used.
        EXPECT_EQ(content.Int("Voices", 2), 2);
    }
}

TEST(ContentReaderTest, QuotedValuesAreCutShort) {
    EXPECT_EQ(ContentReader::Quote("Cards/Coin"), "\"Cards/Coin\"");
    const std::string huge(5'000'000, '9');
    const std::string quoted = ContentReader::Quote(huge);
    // One quote, 40 characters, three dots, the closing quote and the 21 characters of the length
    // note add up to 66.
    EXPECT_LT(quoted.size(), 80u);
    EXPECT_TRUE(quoted.ends_with("...\" (5000000 characters)")) << quoted;

    LogCapture log;
    const auto content = ContentReader::Parse("{\"v\": \"" + huge + "\"}", "F.json");
    // The huge text is not a known name, so this logs a message too. It must stay short like the
    // one from Warn, which the loop below checks for both.
    EXPECT_EQ(content.Choice("v", Shape::Round, ContentReader::Names<Shape>(ShapeNames)),
              Shape::Round);
    content.Warn("v", "unknown " + ContentReader::Quote(content.String("v", "")));
    for (const std::string& line : log.Messages()) {
        EXPECT_LT(line.size(), 200u);
    }
}

TEST(ContentReaderTest, QuotesKeepFortyCharactersAndSayHowLongTheValueWas) {
    struct Case {
        std::size_t length;
        std::string quoted;
    };
    // The cut begins at 41 characters: 40 are still quoted whole, and at 41 the last one gives way
    // to the dots and the length.
    const std::vector<Case> cases = {
        {0, "\"\""},
        {40, "\"" + std::string(40, 'x') + "\""},
        {41, "\"" + std::string(40, 'x') + "...\" (41 characters)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContentReader::Quote(std::string(c.length, 'x')), c.quoted) << c.length;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
