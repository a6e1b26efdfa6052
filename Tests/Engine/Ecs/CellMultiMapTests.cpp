#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Engine/Ecs/CellMultiMap.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

// Value i under cells[i].
void Fill(CellMultiMap<int>& map, const std::vector<Int2>& cells, Int2 fieldLow = {0, 0},
          Int2 fieldHigh = {9, 9}) {
    map.Rebuild(cells.size(), fieldLow, fieldHigh, [&](int* values, Int2* keys) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            values[i] = static_cast<int>(i);
            keys[i] = cells[i];
        }
    });
}

std::vector<int> ValuesOf(const CellMultiMap<int>& map, Int2 cell) {
    std::vector<int> found;
    map.ForEachValue(cell, [&](int value) { found.push_back(value); });
    return found;
}

// Each cell keeps its own values in order, wherever the map keeps it: cells packed together
// (all in the dense window), and the same with stragglers that push the window down to the
// field, leaving the cells beyond its edges, and the extremes of the int range, to the hash map.
TEST(CellMultiMapTests, EveryCellKeepsItsValuesInOrderInsideAndOutsideTheWindow) {
    const std::vector<Int2> packed = {{-1, 4}, {1, 5}, {-2, 4}, {2, 5}, {-1, 3}, {0, 4}};
    std::vector<Int2> spread = packed;
    spread.insert(spread.end(), {{0, 0},
                                 {9, 9},
                                 {10, 9},
                                 {9, -1},
                                 {INT_MIN, INT_MIN},
                                 {INT_MAX, 4},
                                 {-1, INT_MAX},
                                 {0, -100000},
                                 {5000, 5000}});
    for (const std::vector<Int2>* once :
         {&packed, static_cast<const std::vector<Int2>*>(&spread)}) {
        std::vector<Int2> cells = *once;
        cells.insert(cells.end(), once->begin(), once->end());
        CellMultiMap<int> map;
        Fill(map, cells);
        const int n = static_cast<int>(once->size());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(ValuesOf(map, cells[i]), (std::vector<int>{i, i + n}))
                << n << " cells, at " << cells[i].x << ", " << cells[i].y;
        }
        for (const Int2 empty : {Int2{0, 5}, Int2{7, 7}, Int2{-3, 4}, Int2{INT_MAX, INT_MAX}}) {
            EXPECT_TRUE(ValuesOf(map, empty).empty()) << empty.x << ", " << empty.y;
        }
        EXPECT_EQ(map.Count(), cells.size());
        std::vector<int> all;
        map.CopyValuesTo(all);
        ASSERT_EQ(all.size(), cells.size());
        for (int i = 0; i < 2 * n; ++i) {
            EXPECT_EQ(all[i], i);
        }
    }
}

TEST(CellMultiMapTests, AVisitorCanStopEarlyInsideAndOutsideTheWindow) {
    CellMultiMap<int> map;
    Fill(map, {{0, 0}, {0, 0}, {INT_MAX, 0}, {INT_MAX, 0}}, {0, 0}, {0, 0});
    for (const Int2 cell : {Int2{0, 0}, Int2{INT_MAX, 0}}) {
        int seen = 0;
        map.ForEachValue(cell, [&](int) {
            ++seen;
            return false;
        });
        EXPECT_EQ(seen, 1);
    }
}

// Rebuilt with fewer values, other cells, or none: nothing of the previous contents is left, and
// the room gained is kept.
TEST(CellMultiMapTests, ARebuildForgetsThePreviousContentsAndKeepsTheRoom) {
    CellMultiMap<int> map(8);
    std::vector<Int2> many;
    for (int i = 0; i < 300; ++i) {
        many.push_back({i % 10, i % 7});
    }
    Fill(map, many);
    const std::size_t capacity = map.Capacity();
    EXPECT_EQ(ValuesOf(map, {3, 3}), (std::vector<int>{3, 73, 143, 213, 283}));

    Fill(map, {{3, 3}, {50, 50}});
    EXPECT_EQ(ValuesOf(map, {3, 3}), (std::vector<int>{0}));
    EXPECT_EQ(ValuesOf(map, {9, 6}), (std::vector<int>{}));
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.Capacity(), capacity);

    Fill(map, {});
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_TRUE(ValuesOf(map, {3, 3}).empty());
    EXPECT_TRUE(ValuesOf(map, {50, 50}).empty());
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
