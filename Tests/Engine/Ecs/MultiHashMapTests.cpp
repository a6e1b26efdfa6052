/*
 * Checks a hash map that holds several values per key, using grid coordinates as keys. The tests
 * fill the map past the room it was given, then read values back per key or as a whole. Insertion
 * order must survive growth, and a cleared map must behave like a new one while keeping its
 * capacity.
 */
#include <gtest/gtest.h>

#include "Engine/Ecs/MultiHashMap.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

TEST(MultiHashMapTests, KeepsEveryValueOfAKeyInInsertionOrder) {
    MultiHashMap<Int2, int> map(4);
    for (int i = 0; i < 100; ++i) {
        map.Add(Int2{i % 7, -(i % 3)}, i);
    }
    EXPECT_EQ(map.Count(), 100u);
    std::vector<int> found;
    // The 100 values fall on 21 keys; this key gets 16, 37, 58 and 79.
    map.ForEachValue(Int2{2, -1}, [&](int value) { found.push_back(value); });
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) {
        if (i % 7 == 2 && i % 3 == 1) {
            expected.push_back(i);
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(map.CountValues(Int2{50, 50}), 0u);

    std::vector<int> all;
    map.CopyValuesTo(all);
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), 0);
    EXPECT_EQ(all.back(), 99);
}

TEST(MultiHashMapTests, AVisitorCanStopEarly) {
    MultiHashMap<Int2, int> map;
    map.Add({0, 0}, 1);
    map.Add({0, 0}, 2);
    int seen = 0;
    // A visitor may return nothing, as above, or a bool, where false ends the walk after the
    // current value.
    map.ForEachValue(Int2{0, 0}, [&](int) {
        ++seen;
        return false;
    });
    EXPECT_EQ(seen, 1);
}

TEST(MultiHashMapTests, ClearingKeepsTheRoomGained) {
    MultiHashMap<Int2, int> map(60);
    for (int i = 0; i < 500; ++i) {
        map.Add({i, i}, i);
    }
    // Read after the 500 adds, so the comparison covers room gained by growing.
    const std::size_t capacity = map.Capacity();
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.Capacity(), capacity);
    EXPECT_EQ(map.CountValues({3, 3}), 0u);
    map.Add({3, 3}, 7);
    EXPECT_EQ(map.CountValues({3, 3}), 1u);
}

// Refilled frame after frame, with the table growing on the way and the same key last before
// and after each clear.
TEST(MultiHashMapTests, RefillsMatchAFreshMap) {
    MultiHashMap<Int2, int> map;
    for (int frame = 0; frame < 3; ++frame) {
        map.Clear();
        const int keys = 10 + frame * 400;
        for (int i = 0; i < keys * 3; ++i) {
            map.Add(Int2{i % keys, frame}, i);
        }
        // In frame 0 this key already holds 0, 10 and 20, giving 4 values; later frames use
        // another second coordinate, so it stands alone.
        map.Add(Int2{0, 0}, -1);
        std::vector<int> found;
        map.ForEachValue(Int2{1, frame}, [&](int value) { found.push_back(value); });
        EXPECT_EQ(found, (std::vector<int>{1, 1 + keys, 1 + 2 * keys})) << "frame " << frame;
        EXPECT_EQ(map.CountValues(Int2{0, 0}), frame == 0 ? 4u : 1u) << "frame " << frame;
        EXPECT_EQ(map.Count(), static_cast<std::size_t>(keys * 3 + 1));
    }
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
