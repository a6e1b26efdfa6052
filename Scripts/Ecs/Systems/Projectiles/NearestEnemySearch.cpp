/*
 * Indexes a list of enemies once and then answers nearest-enemy queries from that index. Build
 * copies the finite positions and, above ScanLimit, sorts them into square buckets over x and y;
 * otherwise _columns stays 0, which tells FindNearest to scan. Buckets ignore z, which can only
 * lengthen a distance, so a bound taken from x and y still holds. The index holds copies, so Build
 * has to run again before queries can see moved enemies.
 */
#include "Scripts/Ecs/Systems/Projectiles/NearestEnemySearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillbarrow::Systems::Projectiles {

namespace {

constexpr int MaxSide = 256;
constexpr float EnemiesPerBucket = 2.0f;

bool IsFinite(Engine::Float3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

int CellOf(float value, float origin, float size, int count) {
    const float t = (value - origin) / size;
    // Written as a negation so that NaN lands in bucket 0 as well. The upper end is tested before
    // the cast, because casting a float beyond int's range is undefined. With origin 0, size 2 and
    // count 5, a value of 3 gives 1, 50 gives 4 and -7 gives 0.
    if (!(t > 0.0f)) {
        return 0;
    }
    return t >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(t);
}

}  // namespace

void NearestEnemySearch::Best::Offer(const Item& item, Engine::Float3 point) {
    const float d = Engine::DistanceSquared(point, item.position);
    // Buckets are not visited in list order, so equal distances are settled by the smaller order,
    // whichever item is offered first.
    if (d < distance || (d == distance && item.order < order)) {
        distance = d;
        order = item.order;
        position = item.position;
    }
}

void NearestEnemySearch::Build(const std::vector<Grids::EnemyGridData>& enemies) {
    _items.clear();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // A position that is not finite would spoil the bounds below. The order is the index in
        // the full list, so skipped entries leave gaps but ties still follow the list.
        if (IsFinite(enemies[i].Position)) {
            _items.push_back(Item{enemies[i].Position, static_cast<std::uint32_t>(i)});
        }
    }
    _columns = 0;
    _rows = 0;
    if (_items.size() <= ScanLimit) {
        return;
    }
    _minX = _maxX = _items[0].position.x;
    _minY = _maxY = _items[0].position.y;
    for (const Item& item : _items) {
        _minX = std::min(_minX, item.position.x);
        _maxX = std::max(_maxX, item.position.x);
        _minY = std::min(_minY, item.position.y);
        _maxY = std::max(_maxY, item.position.y);
    }
    // Taken in double because the difference of two finite floats can overflow a float.
    const double width = static_cast<double>(_maxX) - _minX;
    const double height = static_cast<double>(_maxY) - _minY;
    const double buckets = static_cast<double>(_items.size()) / EnemiesPerBucket;
    // Square buckets of about two items each: 200 items over 20 by 10 ask for 100 buckets, so a
    // side of about 1.41, giving 15 columns and 8 rows.
    double size = std::sqrt(width * height / buckets);
    // The two quotients hold each axis to MaxSide buckets, which matters when the enemies stand in
    // a line and the area is near 0. The last floor keeps the size above 0 when they all share one
    // place.
    size = std::max({size, width / (MaxSide - 1), height / (MaxSide - 1), 1e-3});
    _size = static_cast<float>(size);
    _columns = static_cast<int>(width / size) + 1;
    _rows = static_cast<int>(height / size) + 1;
    const double reach =
        std::max({std::fabs(_minX), std::fabs(_maxX), std::fabs(_minY), std::fabs(_maxY), 1.0f});
    // Float rounding grows with the coordinates, so the margin does too: a reach of 100 and a size
    // of 2 give 0.001 + 0.002 = 0.003.
    _slack = static_cast<float>(reach * 1e-5 + size * 1e-3);

    // Counting sort by bucket; a stable pass keeps list order within each bucket.
    const auto bucketCount = static_cast<std::size_t>(_columns) * _rows;
    _starts.assign(bucketCount + 1, 0);
    _bucketOf.resize(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Engine::Float3 p = _items[i].position;
        _bucketOf[i] = static_cast<std::uint32_t>(RowOf(p.y) * _columns + ColumnOf(p.x));
        // Counted one place to the right, so that the running sum below yields starts: counts of
        // 2, 0 and 3 become 0, 2, 2, 5.
        ++_starts[_bucketOf[i] + 1];
    }
    for (std::size_t b = 0; b < bucketCount; ++b) {
        _starts[b + 1] += _starts[b];
    }
    std::vector<Item> sorted(_items.size());
    // Separate write positions, since queries need _starts unchanged.
    std::vector<std::uint32_t> next(_starts.begin(), _starts.end() - 1);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        sorted[next[_bucketOf[i]]++] = _items[i];
    }
    _items.swap(sorted);
}

int NearestEnemySearch::ColumnOf(float x) const {
    return CellOf(x, _minX, _size, _columns);
}

int NearestEnemySearch::RowOf(float y) const {
    return CellOf(y, _minY, _size, _rows);
}

// No bucket of this ring is nearer to the point than this: on the axis where the ring lies
// ring buckets away, the point is at least ring - 1 buckets off, besides its distance outside
// the indexed area on each axis.
float NearestEnemySearch::RingLowerBound(int ring, float outsideX, float outsideY) const {
    // With a size of 2, ring 1 gives 0, as the point may stand at its bucket's edge, and ring 3
    // gives 4 less the slack.
    const float away = std::max(0.0f, static_cast<float>(ring - 1) * _size - _slack);
    const float alongX = (outsideX + away) * (outsideX + away) + outsideY * outsideY;
    const float alongY = outsideX * outsideX + (outsideY + away) * (outsideY + away);
    return std::min(alongX, alongY);
}

void NearestEnemySearch::OfferBucket(int column, int row, Engine::Float3 point, Best& best) const {
    // Rings run past the grid's edges; skipping those places here spares the loops any clipping.
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) {
        return;
    }
    const auto bucket = static_cast<std::size_t>(row) * _columns + column;
    for (std::uint32_t i = _starts[bucket]; i < _starts[bucket + 1]; ++i) {
        best.Offer(_items[i], point);
    }
}

bool NearestEnemySearch::FindNearest(Engine::Float3 point, Engine::Float3& nearest) const {
    if (!IsFinite(point)) {
        return false;
    }
    Best best{std::numeric_limits<float>::max(), std::numeric_limits<std::uint32_t>::max(), {}};
    if (_columns == 0) {
        for (const Item& item : _items) {
            best.Offer(item, point);
        }
    } else {
        const int cx = ColumnOf(point.x);
        const int cy = RowOf(point.y);
        const float outsideX = std::max({0.0f, _minX - point.x, point.x - _maxX});
        const float outsideY = std::max({0.0f, _minY - point.y, point.y - _maxY});
        // The farthest grid edge in buckets, beyond which rings are empty. With 15 columns and 8
        // rows, column 3 and row 2 give max(3, 11, 2, 5) = 11.
        const int lastRing = std::max({cx, _columns - 1 - cx, cy, _rows - 1 - cy});
        for (int ring = 0; ring <= lastRing; ++ring) {
            // The bound never shrinks as rings grow, so the search can end here. The test is
            // strict because a ring at exactly the best distance may hold an equally near enemy
            // listed earlier.
            if (ring > 0 && RingLowerBound(ring, outsideX, outsideY) > best.distance) {
                break;
            }
            if (ring == 0) {
                OfferBucket(cx, cy, point, best);
                continue;
            }
            for (int column = cx - ring; column <= cx + ring; ++column) {
                OfferBucket(column, cy - ring, point, best);
                OfferBucket(column, cy + ring, point, best);
            }
            // The rows above already took the corners, so the sides leave them out and no bucket
            // is offered twice.
            for (int row = cy - ring + 1; row <= cy + ring - 1; ++row) {
                OfferBucket(cx - ring, row, point, best);
                OfferBucket(cx + ring, row, point, best);
            }
        }
    }
    // Only a finite distance can be below the start value; a point and an enemy so far apart
    // that their distance overflows is never chosen, as in a plain scan.
    if (!(best.distance < std::numeric_limits<float>::max())) {
        return false;
    }
    nearest = best.position;
    return true;
}

}  // namespace Quillbarrow::Systems::Projectiles
