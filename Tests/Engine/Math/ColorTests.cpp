/*
 * Checks which hex colour texts are accepted, with or without alpha.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Color.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Color;

TEST(ColorFromHex, ReadsSixOrEightDigitsAndRefusesTheRest) {
    EXPECT_EQ(Color::FromHex("#FF8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(Color::FromHex("#ff800040"), Color::FromBytes(255, 128, 0, 64));
    // Includes a sign and a space in place of digits, which lenient number parsing would accept.
    for (const char* bad : {"", "FF8000", "#FF800", "#FF80000", "#GG8000", "#+F8000", "#FF 000"}) {
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
