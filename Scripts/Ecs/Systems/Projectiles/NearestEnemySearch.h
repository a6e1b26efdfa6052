#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Float3.h"
#include "Scripts/Ecs/Systems/Grids/EnemyGridData.h"

namespace Quillbarrow::Systems::Projectiles {

// Finds, for many points, the enemy nearest over x, y and z, with exactly the answer of a scan of
// the list in order with a strict less-than: the smallest squared distance, and of equally near
// enemies the first listed. Built once a frame from the cached enemies, it buckets them on a
// uniform grid of a few enemies a bucket and searches rings of buckets outwards, so a query costs
// a few dozen distances instead of one per enemy. Short lists are scanned as they are.
class NearestEnemySearch {
public:
    void Build(const std::vector<Grids::EnemyGridData>& enemies);

    // False when no enemy has a finite position (or the point is not finite); nearest is then
    // left as it was.
    bool FindNearest(Engine::Float3 point, Engine::Float3& nearest) const;

private:
    struct Item {
        Engine::Float3 position;
        std::uint32_t order;  // place in the list given to Build
    };
    struct Best {
        float distance;
        std::uint32_t order;
        Engine::Float3 position;
        void Offer(const Item& item, Engine::Float3 point);
    };

    [[nodiscard]] int ColumnOf(float x) const;
    [[nodiscard]] int RowOf(float y) const;
    [[nodiscard]] float RingLowerBound(int ring, float outsideX, float outsideY) const;
    void OfferBucket(int column, int row, Engine::Float3 point, Best& best) const;

    static constexpr std::size_t ScanLimit = 48;

    std::vector<Item> _items;            // by bucket, then in list order
    std::vector<std::uint32_t> _starts;  // first item of each bucket, and one past the last
    std::vector<std::uint32_t> _bucketOf;
    float _minX = 0.0f;
    float _minY = 0.0f;
    float _maxX = 0.0f;
    float _maxY = 0.0f;
    float _size = 1.0f;
    float _slack = 0.0f;  // what rounding may move an enemy across a bucket edge
    int _columns = 0;
    int _rows = 0;
};

}  // namespace Quillbarrow::Systems::Projectiles
