/*
 * Checks the random generator, the replaceable global random source and the noise function. The
 * generator is held to exact expected numbers, so a change in its arithmetic or rounding shows at
 * once. The source and the noise are checked by their ranges and behaviour instead. One test
 * replaces the global source for a scope and confirms that the old one returns.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/Math/Perlin.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/RandomSource.h"

namespace Quillbarrow::Engine {
namespace {

// Expected values were computed once with a few lines of Python straight from the generator's
// formulas (32-bit masks after every shift and multiply; float32 rounding via struct.pack after
// every float operation), not taken from any library.
TEST(RandomTests, CreationFromIndexMatchesWangHashPlusOneStep) {
    // The index is shifted by 62 and hashed, and the state is that hash moved on by one step;
    // keeping both numbers shows which half went wrong.
    struct Case {
        std::uint32_t index;
        std::uint32_t hash;
        std::uint32_t state;
    };
    const Case cases[] = {
        {0u, 0x0b9ff5adu, 1349503032u},          {1u, 0xf4cc9dcdu, 2312421527u},
        {2u, 0xc5c950b6u, 337841273u},           {12345u, 0x544e8debu, 998657362u},
        {2147483646u, 0x52ebc943u, 1404315874u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Random::WangHash(c.index + 62u), c.hash) << c.index;
        EXPECT_EQ(Random::CreateFromIndex(c.index).State, c.state) << c.index;
    }
}

TEST(RandomTests, DrawReturnsStateBeforeTheStep) {
    Random random = Random::CreateFromIndex(0);
    // The first value equals the state listed for index 0 above: a draw hands out the current
    // state and then advances it.
    const std::vector<std::uint32_t> expected = {1349503032u, 2222656780u, 1585775553u, 559336287u};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(random.NextUInt(), value);
    }
}

TEST(RandomTests, FloatAndRangeDrawsAreBitExact) {
    Random unit = Random::CreateFromIndex(7);
    EXPECT_EQ(unit.State, 4287286566u);
    EXPECT_EQ(unit.NextFloat(), 0.9982116222381592f);
    EXPECT_EQ(unit.NextFloat(), 0.39022207260131836f);
    EXPECT_EQ(unit.NextFloat(), 0.7973306179046631f);

    Random range = Random::CreateFromIndex(7);
    // The same index repeats the unit draws, now scaled: 0.99821 * 6.5 - 3.25 gives 3.23838.
    EXPECT_EQ(range.NextFloat(-3.25f, 3.25f), 3.238375663757324f);
    EXPECT_EQ(range.NextFloat(-3.25f, 3.25f), -0.7135565280914307f);
    EXPECT_EQ(range.NextFloat(-3.25f, 3.25f), 1.9326491355895996f);
}

TEST(RandomTests, OnlyTheLastIndexGivesTheStuckZeroState) {
    // Adding 62 to the largest index wraps round to 61, whose hash is 0. A step made of shifts and
    // exclusive ors cannot leave 0, so each draw repeats it.
    EXPECT_EQ(Random::WangHash(61u), 0u);
    EXPECT_EQ(Random::CreateFromIndex(0xFFFFFFFFu).State, 0u);
    Random zero;
    EXPECT_EQ(zero.NextFloat(), 0.0f);
    EXPECT_EQ(zero.State, 0u);
}

TEST(RandomTests, UnitDrawsStayBelowOne) {
    // The largest drawable mantissa gives the float just below 1.
    Random top(0xFFFFFFFFu);
    EXPECT_LT(top.NextFloat(), 1.0f);
    // Scaling rounds as well, so the open upper end is checked again on a range other than 0 to 1.
    Random random = Random::CreateFromIndex(99);
    for (int i = 0; i < 10000; ++i) {
        const float x = random.NextFloat(-3.25f, 3.25f);
        ASSERT_GE(x, -3.25f);
        ASSERT_LT(x, 3.25f);
    }
}

TEST(RandomSourceTests, RangeExcludesTheUpperBound) {
    StdRandomSource source(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = source.Range(2, 5);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 5);
        seen.insert(value);
    }
    // The set proves that each of the three values occurs, besides the bounds checked in the loop.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty range gives its lower bound.
    EXPECT_EQ(source.Range(3, 3), 3);
    // The widest range from 0 must not overflow into a negative number.
    EXPECT_EQ(source.Range(0, 2147483647) >= 0, true);
    for (int i = 0; i < 1000; ++i) {
        const float value = source.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

// Gives predictable answers: one above the lower bound, and a fraction that a float holds exactly.
class FixedSource final : public IRandomSource {
public:
    int Range(int minInclusive, int) override { return minInclusive + 1; }
    float Value() override { return 0.25f; }
};

TEST(RandomSourceTests, ScopedOverrideReplacesAndRestoresTheGlobalSource) {
    FixedSource fixed;
    IRandomSource* before = &RandomSource::Global();
    {
        ScopedRandomSource scope(fixed);
        EXPECT_EQ(RandomSource::Range(10, 20), 11);
        EXPECT_EQ(RandomSource::Value(), 0.25f);
    }
    // Comparing addresses shows that the same source is back, not just an equal one.
    EXPECT_EQ(&RandomSource::Global(), before);
}

TEST(PerlinTests, StaysInUnitRangeAndIsSmoothAndRepeatable) {
    // Gradient noise is zero at whole coordinates, which lands in the middle of the unit range.
    EXPECT_EQ(Perlin::Noise(0.0f, 0.0f), 0.5f);
    EXPECT_EQ(Perlin::Noise(3.0f, -7.0f), 0.5f);
    float previous = Perlin::Noise(-20.0f, 0.3f);
    bool varies = false;
    // Walks from -20 to 19.99 in steps of 0.01, crossing zero and many cell borders, where a jump
    // would appear.
    for (int i = 1; i < 4000; ++i) {
        const float n = i * 0.01f - 20.0f;
        const float value = Perlin::Noise(n, 0.3f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        ASSERT_LT(std::abs(value - previous), 0.03f) << "jump at " << n;
        ASSERT_EQ(value, Perlin::Noise(n, 0.3f));
        // A constant 0.5 would pass the other checks, so some value must differ clearly from it.
        varies = varies || std::abs(value - 0.5f) > 0.1f;
        previous = value;
    }
    EXPECT_TRUE(varies);
}

}  // namespace
}  // namespace Quillbarrow::Engine
