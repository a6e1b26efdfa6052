/*
 * Compares the nearest-enemy search with a linear scan over the same crowd. Each crowd is built
 * once into the search and then queried many times, and both the found flag and the exact position
 * must agree. Because positions are compared exactly, ties must also be settled as the scan
 * settles them, in favour of the enemy listed first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Scripts/Ecs/Systems/Projectiles/NearestEnemySearch.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Float3;
using Systems::Grids::EnemyGridData;
using Systems::Projectiles::NearestEnemySearch;

// The plain scan the search stands in for: strict less-than, first listed wins a tie.
bool Scan(const std::vector<EnemyGridData>& enemies, Float3 point, Float3& nearest) {
    // Since the comparison is strict, an infinite distance cannot beat this start value, and a NaN
    // distance fails the comparison. Such enemies are passed over, and nearest stays untouched
    // when none qualifies.
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const EnemyGridData& enemy : enemies) {
        const float d = Engine::DistanceSquared(point, enemy.Position);
        if (d < best) {
            best = d;
            nearest = enemy.Position;
            found = true;
        }
    }
    return found;
}

// A small generator whose sequence does not depend on the standard library. The state wraps at 32
// bits; its upper 24 bits, which a float holds exactly, are divided by 2^24 to give a fraction
// from 0 up to but not including 1.
struct Lcg {
    std::uint32_t state;
    float Next(float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// Crowds of different shapes: spread, on one line, stacked on few points, with mirror-image
// pairs that tie; queried inside, on the edges and far outside.
TEST(NearestEnemySearchTests, AgreesWithAPlainScanOnEveryShapeOfCrowd) {
    Lcg random{12345};
    struct Shape {
        int count;
        float width;
        float height;
        bool snapped;  // positions on a coarse lattice, so many tie
    };
    // A zero width or height collapses the crowd onto a line, and {60, 0, 0} leaves x = 0 and y =
    // 1 for each enemy, differing in z only.
    const Shape shapes[] = {
        {10, 8, 6, false},  {200, 8, 6, false}, {2000, 8, 6, false}, {500, 8, 0, false},
        {500, 0, 6, false}, {400, 8, 6, true},  {60, 0, 0, false},   {3000, 40, 2, false},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.count);
        std::vector<EnemyGridData> enemies;
        for (int i = 0; i < shape.count; ++i) {
            Float3 p{random.Next(-shape.width / 2, shape.width / 2),
                     random.Next(1, 1 + shape.height), random.Next(-0.5f, 0.5f)};
            if (shape.snapped) {
                // The cast drops the fraction towards zero, so -3.7 becomes -3 and many of the 400
                // enemies share a point.
                p = {static_cast<float>(static_cast<int>(p.x)),
                     static_cast<float>(static_cast<int>(p.y)), 0};
            }
            enemies.push_back({{}, p});
            if (i % 7 == 0) {
                enemies.push_back({{}, {-p.x, p.y, p.z}});  // ties with its mirror from x = 0
            }
        }
        NearestEnemySearch search;
        search.Build(enemies);
        for (int q = 0; q < 400; ++q) {
            // Every fourth query reaches 60 out to each side, well beyond the crowd, unless the
            // next line puts it at x = 0.
            const float spread = q % 4 == 0 ? 60.0f : shape.width + 2;
            // Every fifth query lies on x = 0, the mirror axis, where an enemy and its mirror
            // image are equally far away.
            const Float3 point = q % 5 == 0 ? Float3{0, random.Next(-8, 10), 0}
                                            : Float3{random.Next(-spread, spread),
                                                     random.Next(-8, 10), random.Next(-1, 1)};
            Float3 expected{};
            Float3 actual{};
            const bool found = Scan(enemies, point, expected);
            ASSERT_EQ(search.FindNearest(point, actual), found);
            ASSERT_EQ(actual, expected) << "query " << q << " at " << point.x << ", " << point.y;
        }
    }
}

TEST(NearestEnemySearchTests, NoEnemyOrOnlyUnusablePositionsFindsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NearestEnemySearch search;
    // A recognisable value, so that a write on a failed search would show.
    Float3 nearest{7, 7, 7};
    search.Build({});
    EXPECT_FALSE(search.FindNearest({}, nearest));
    // The same object is built again. A NaN or infinite coordinate gives a distance that can never
    // be the smallest, so neither enemy is found.
    search.Build({{{}, {nan, 0, 0}}, {{}, {0, std::numeric_limits<float>::infinity(), 0}}});
    EXPECT_FALSE(search.FindNearest({}, nearest));
    EXPECT_EQ(nearest, (Float3{7, 7, 7})) << "left as it was";
}

}  // namespace
}  // namespace Quillbarrow::Tests
