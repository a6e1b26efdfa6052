/*
 * Checks how numbers become text, first one at a time with a custom format and then inside a
 * template with numbered placeholders. Both use the same format syntax, in which 0 forces a digit
 * and # shows one only when needed. The last test repeats single formats under a comma locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "Engine/Ui/NumberFormat.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::NumberFormat;

TEST(NumberFormat, CustomFormatsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Rounding can carry, as 19.96 becomes 20.0, and a negative that rounds to zero loses its
    // sign: -0.4 gives 0. A format with no digit before the point drops the leading zero, so 0.75
    // gives .75.
    const Case cases[] = {
        {37.4, "0", "37"},      {37.5, "0", "38"},
        {-2.5, "0", "-3"},      {-0.4, "0", "0"},
        {0.0, "0", "0"},        {1234567.0, "0", "1234567"},
        {1.0, "00", "01"},      {12.0, "00", "12"},
        {123.0, "00", "123"},   {20.0, "0.0", "20.0"},
        {0.05, "0.0", "0.1"},   {19.96, "0.0", "20.0"},
        {-1.25, "0.0", "-1.3"}, {50.0, "0.", "50"},
        {49.6, "0.", "50"},     {0.25, "0.##", "0.25"},
        {0.5, "0.##", "0.5"},   {2.0, "0.##", "2"},
        {0.5, "#", "1"},        {0.25, "", "0.25"},
        {25.0, "", "25"},       {1e20, "0", "100000000000000000000"},
        {0.75, ".00", ".75"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    }
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "0."), "Infinity");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "0"), "NaN");
}

TEST(NumberFormat, CompositeFormatsTheGamesTexts) {
    EXPECT_EQ(NumberFormat::Composite("{0:0.0} ms ({1:0.} fps)", {20.0, 50.0}), "20.0 ms (50 fps)");
    EXPECT_EQ(NumberFormat::Composite("{0:0}/{1:0}", {37, 100}), "37/100");
    EXPECT_EQ(NumberFormat::Composite("{0:00}/{1:00}", {1, 5}), "01/05");
    EXPECT_EQ(NumberFormat::Composite("%{0}", {25}), "%25");
    EXPECT_EQ(NumberFormat::Composite("Wave {0} Start", {2}), "Wave 2 Start");
    // Doubled braces yield single ones. Placeholders with no matching argument, no number or no
    // closing brace are copied through unchanged.
    EXPECT_EQ(NumberFormat::Composite("{{0}} {1} {x} {0", {7}), "{0} {1} {x} {0");
}

TEST(NumberFormat, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the returned string.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(NumberFormat::Format(12.5, "0.0"), "12.5");
    EXPECT_EQ(NumberFormat::Format(0.125, ""), "0.125");
    // The locale is process-wide, so it is put back for the tests that follow. Failed expectations
    // above do not return early, so this line is still reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace Quillbarrow::Tests
