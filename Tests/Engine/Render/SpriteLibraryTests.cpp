/*
 * Follows sprite definitions from JSON text to usable sprites. The parser tests check which values
 * are accepted, which default replaces a bad one and the exact message for it. The library tests
 * check lookup by name, duplicates and rasterizing on demand, and one test runs the whole path
 * from a file on disk through the render module to the content registry. Bad input is expected to
 * end in messages and defaults, not in exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Render/SpriteDefinitionParser.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Tests/Engine/Render/RecordingBackend.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Coin sets its size, scale and pivot, while Heart gives just a name and a layer so that the
// defaults can be seen.
constexpr const char* Definitions = R"({"sprites": [
  {"name": "Coin", "width": 32, "height": 16, "pixelsPerUnit": 32, "pivot": [0.5, 0],
   "layers": [{"shape": "circle", "fill": "#f2c230",
               "outline": {"color": [0.5, 0.3, 0, 1], "width": 2}},
              {"shape": "star", "points": 6, "rect": [8, 0, 16, 16],
               "fill": {"from": "#ffffffff", "to": "#ffcc00", "gradient": "radial"}}]},
  {"name": "Heart", "layers": [{"shape": "symbol", "symbol": "heart"}]}
]})";

TEST(SpriteLibrary, LoadsDefinitionsAndHandsOutOneHandlePerName) {
    SpriteLibrary library;
    EXPECT_EQ(library.LoadDefinitions(Definitions, "Art/Sprites.json"), 2);
    const Sprite coin = library.Find("Coin");
    ASSERT_TRUE(coin.IsValid());
    EXPECT_EQ(coin, library.Get("Coin"));
    EXPECT_EQ(coin.PixelSize(), Int2(32, 16));
    // 32 pixels wide at 32 pixels per unit is one unit.
    EXPECT_FLOAT_EQ(coin.WorldSize().x, 1.0f);
    EXPECT_FLOAT_EQ(coin.Pivot().y, 0.0f);
    // Heart names no size, so this is the default of 64 by 64.
    EXPECT_EQ(library.Find("Heart").PixelSize(), Int2(64, 64));
    // White is not among the loaded definitions; the library provides it itself.
    EXPECT_TRUE(library.White().IsValid());
    EXPECT_NE(library.White(), coin);
}

TEST(SpriteLibrary, RasterizesEachSpriteOnceAndOnlyWhenAsked) {
    SpriteLibrary library;
    library.LoadDefinitions(Definitions, "Art/Sprites.json");
    // Loading parses the definitions but makes no pixels; the first call to Pixels does that.
    EXPECT_EQ(library.RasterizedCount(), 0);
    const SpriteId coin = library.Find("Coin").Id();
    const PixelImage& first = library.Pixels(coin);
    const PixelImage& second = library.Pixels(coin);
    // Comparing addresses shows that the second call returns the stored image and not an equal
    // copy.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(library.RasterizedCount(), 1);
    EXPECT_EQ(first.width, 32);
    // An id that was never handed out gives an empty image rather than a failure.
    EXPECT_TRUE(library.Pixels(9999).Empty());
}

TEST(SpriteLibrary, KeepsTheFirstDefinitionOfANameAndWarnsOnceForUnknownNames) {
    LogCapture log;
    SpriteLibrary library;
    library.LoadDefinitions(Definitions, "a.json");
    // The return value counts sprites added, not sprites read: the second Coin is dropped, so 0,
    // and its width of 8 does not replace 32.
    EXPECT_EQ(library.LoadDefinitions(R"({"sprites": [{"name": "Coin", "width": 8}]})", "b.json"),
              0);
    EXPECT_EQ(library.Find("Coin").PixelSize().x, 32);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Coin\" is defined twice"));
    EXPECT_FALSE(library.Get("Nope").IsValid());
    EXPECT_FALSE(library.Get("Nope").IsValid());
    // One warning for the duplicate and one for the two lookups of "Nope"; a warning per lookup
    // would make three.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// The render module reads Content/Sprites/ and serves those names to the content registry; a
// name nobody defines resolves to a magenta square, and nothing is served once the module is
// gone.
TEST(SpriteLibrary, TheRenderModuleServesSpriteNamesWithAMagentaPlaceholder) {
    LogCapture log;
    TempDirectory content;
    std::filesystem::create_directories(content.Path() / "Sprites");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the module below reads it.
    std::ofstream(content.Path() / "Sprites" / "Cards.json") << Definitions;
    Runtime runtime(std::make_unique<FakeClock>(), content.Path());
    ContentRegistry& names = runtime.GetResources().Names();
    const auto asset = ContentReader::Parse(R"({"a": "Coin", "b": "Cards/Gone"})", "A.json");
    {
        RenderModule render(std::make_unique<RecordingBackend>());
        EXPECT_EQ(names.Resolve<Sprite>(asset, "a"), render.Sprites().Find("Coin"));
        const Sprite missing = names.Resolve<Sprite>(asset, "b");
        ASSERT_TRUE(missing.IsValid());
        EXPECT_EQ(missing, render.Sprites().Missing());
        const PixelImage& pixels = render.Sprites().Pixels(missing.Id());
        // The middle pixel is enough to recognise the placeholder: full red and blue, no green,
        // opaque.
        EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2),
                  PixelImage::Pack(255, 0, 255, 255));
    }
    EXPECT_FALSE(names.Find<Sprite>("Coin").has_value());
    EXPECT_FALSE(names.Placeholder<Sprite>().IsValid());
    // The name that resolved adds no problem, and the missing one is reported with its file and
    // field.
    EXPECT_EQ(asset.Problems(),
              std::vector<std::string>{
                  "A.json: b: no sprite named \"Cards/Gone\"; using the placeholder."});
}

TEST(SpriteDefinitionParser, ReportsBadFieldsWithFileAndPathAndKeepsDefaults) {
    const auto result = SpriteDefinitionParser::Parse(R"({"sprites": [
        {"name": "A", "width": "wide", "pixelsPerUnit": -1,
         "layers": [{"shape": "blob"},
                    {"shape": "circle", "fill": "#12", "cornerRadius": "round"},
                    {"shape": "polygon", "points": [[0, 0], [1]]},
                    {"shape": "symbol", "symbol": "dragon"}]},
        {"width": 4}
    ]})",
                                                      "Art/Bad.json");
    // The second entry has no name and is dropped; the first is kept in spite of its bad fields.
    ASSERT_EQ(result.sprites.size(), 1u);
    const SpriteDefinition& a = result.sprites[0];
    EXPECT_EQ(a.width, 64);
    EXPECT_FLOAT_EQ(a.pixelsPerUnit, 100.0f);
    // Of four layers only the one with an unknown shape is dropped. The polygon short of points
    // and the unknown symbol are reported but stay in the list.
    EXPECT_EQ(a.layers.size(), 3u);
    // The whole list is compared, so the order counts too. It is the order in which the parser
    // reads the fields, not that of the text: cornerRadius is reported before fill although fill
    // is written first. The bad point causes two messages, one for itself and one because a single
    // usable point is left.
    const std::vector<std::string> expected = {
        "Art/Bad.json: sprites[0].width: expected an integer from 1 to 2048; using 64.",
        "Art/Bad.json: sprites[0].pixelsPerUnit: expected a number from 0.01 to 10000; using 100.",
        "Art/Bad.json: sprites[0].layers[0].shape: unknown shape \"blob\"; the layer is skipped",
        "Art/Bad.json: sprites[0].layers[1].cornerRadius: expected a number from 0 to 4096; "
        "using 0.",
        "Art/Bad.json: sprites[0].layers[1].fill: expected a colour (\"#rrggbb\", \"#rrggbbaa\" "
        "or [r, g, b, a] in 0..1); using #ffffffff.",
        "Art/Bad.json: sprites[0].layers[2].points[1]: expected [x, y]",
        "Art/Bad.json: sprites[0].layers[2].points: a polygon needs at least three points",
        "Art/Bad.json: sprites[0].layers[3].symbol: unknown symbol \"dragon\"",
        "Art/Bad.json: sprites[1].name: a sprite needs a name; it is skipped",
    };
    EXPECT_EQ(result.errors, expected);
}

// Entries of a JSON list: count copies of the item, or item(i) for each index.
std::string ListOf(int count, const std::function<std::string(int)>& item) {
    std::ostringstream list;
    list << "[";
    for (int i = 0; i < count; ++i) {
        // The separator goes before an entry and not after it, so there is no trailing comma, and
        // a count of 0 gives "[]".
        list << (i ? ", " : "") << item(i);
    }
    list << "]";
    return list.str();
}

TEST(SpriteDefinitionParser, SizesAndCountsAreBoundedAtTheirLimitsWithOneMessage) {
    const auto layers = [](int count) {
        return ListOf(count, [](int) { return std::string(R"({"shape": "rect"})"); });
    };
    const auto polygon = [](int count) {
        const std::string points = ListOf(count, [count](int i) {
            std::ostringstream point;
            // Zigzags between x = 0 and x = 1 while y climbs from 0 towards 1, so no two points
            // are equal: with 256 points the last is [1, 255/256].
            point << "[" << i % 2 << ", " << static_cast<float>(i) / static_cast<float>(count)
                  << "]";
            return point.str();
        });
        std::ostringstream layer;
        layer << R"([{"shape": "polygon", "points": )" << points << "}]";
        return layer.str();
    };
    struct Case {
        const char* what;
        std::string fields;
        std::string message;  // empty: none
        int width;
        int height;
        std::size_t layers;
        std::size_t points;  // of the first layer
    };
    const std::string at = "x.json: sprites[0].";
    // Limits are tested in pairs, the last accepted value and the first one past it. A size out of
    // range falls back to the default 64 instead of being clamped, while a list that is too long
    // keeps its first entries.
    const std::vector<Case> cases = {
        {"largest", R"("width": 2048, "height": 2048)", "", 2048, 2048, 0, 0},
        {"smallest", R"("width": 1, "height": 1)", "", 1, 1, 0, 0},
        {"too wide", R"("width": 2049)",
         at + "width: expected an integer from 1 to 2048; using 64.", 64, 64, 0, 0},
        {"no height", R"("height": 0)",
         at + "height: expected an integer from 1 to 2048; using 64.", 64, 64, 0, 0},
        {"64 layers", R"("layers": )" + layers(64), "", 64, 64, 64, 0},
        {"65 layers", R"("layers": )" + layers(65),
         at + "layers: more than 64 layers; the rest are left out.", 64, 64, 64, 0},
        {"256 points", R"("layers": )" + polygon(256), "", 64, 64, 1, 256},
        {"257 points", R"("layers": )" + polygon(257),
         at + "layers[0].points: more than 256 points; the rest are left out.", 64, 64, 1, 256},
    };
    for (const Case& c : cases) {
        // The fields are spliced in after the name and its comma, so a case's text must not be
        // empty or end in a comma.
        const auto result = SpriteDefinitionParser::Parse(
            R"({"sprites": [{"name": "A", )" + c.fields + "}]}", "x.json");
        ASSERT_EQ(result.sprites.size(), 1u) << c.what;
        const SpriteDefinition& sprite = result.sprites[0];
        // Comparing with a list of exactly one message also catches a message repeated for each
        // surplus entry.
        EXPECT_EQ(result.errors,
                  c.message.empty() ? std::vector<std::string>{} : std::vector{c.message})
            << c.what;
        EXPECT_EQ(sprite.width, c.width) << c.what;
        EXPECT_EQ(sprite.height, c.height) << c.what;
        EXPECT_EQ(sprite.layers.size(), c.layers) << c.what;
        // Zero in the table means the count is not checked. The test for an empty list keeps the
        // index in range when the layer count above has already failed.
        if (c.points > 0 && !sprite.layers.empty()) {
            EXPECT_EQ(sprite.layers[0].polygon.size(), c.points) << c.what;
        }
    }
}

// The same key holds a number for a star, so a polygon can easily be given one by mistake. Further
// messages may follow; just the first is fixed here.
TEST(SpriteDefinitionParser, ReportsPolygonPointsThatAreNotAListInsteadOfThrowing) {
    const auto result = SpriteDefinitionParser::Parse(
        R"({"sprites": [{"name": "A", "layers": [{"shape": "polygon", "points": 4}]}]})", "x.json");
    ASSERT_EQ(result.sprites.size(), 1u);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors[0], "x.json: sprites[0].layers[0].points: expected an array of [x, y]");
}

TEST(SpriteDefinitionParser, RejectsTextThatIsNotADefinitionsObject) {
    // In turn: nothing at all, text that is not JSON, JSON whose root is a list, and an object
    // whose sprites are not a list.
    for (const char* text : {"", "not json", "[1, 2]", "{\"sprites\": 3}"}) {
        const auto result = SpriteDefinitionParser::Parse(text, "x.json");
        EXPECT_TRUE(result.sprites.empty()) << text;
        ASSERT_EQ(result.errors.size(), 1u) << text;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the file name.
        EXPECT_EQ(result.errors[0].rfind("x.json: ", 0), 0u) << text;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
