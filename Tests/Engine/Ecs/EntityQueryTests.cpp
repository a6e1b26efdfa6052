/*
 * Checks which entities a query matches and how its walks hand out rows, by entity and by block. A
 * fixture, made anew for each test, builds entities from chosen states of two tags and writes each
 * entity's index into Position.x, so a callback that sees only component data can tell whose row
 * it has. Matching depends both on the types an archetype has and on the enabled bits of single
 * rows, and the tests cover the two together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Tests/Engine/Ecs/TestComponents.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

using namespace Testing;

// One entity per combination of the play and pause tags: absent, enabled or disabled.
class EntityQueryTests : public ::testing::Test {
protected:
    enum class Tag { Absent, Enabled, Disabled };

    Entity Make(Tag play, Tag pause) {
        const Entity entity = _entities.CreateEntity();
        _entities.AddComponent(entity, Position{static_cast<float>(entity.Index), 0});
        Apply<PlayTag>(entity, play);
        Apply<PauseTag>(entity, pause);
        return entity;
    }
    template <class T>
    void Apply(Entity entity, Tag tag) {
        // A tag starts enabled when added, so the wanted state is set right after the add; Absent
        // leaves the entity without the type.
        if (tag != Tag::Absent) {
            _entities.AddComponent<T>(entity);
            _entities.SetComponentEnabled<T>(entity, tag == Tag::Enabled);
        }
    }

    EntityManager _entities;
};

TEST_F(EntityQueryTests, FiltersOnPresenceAndEnabledBits) {
    std::vector<Entity> made;
    for (Tag play : {Tag::Absent, Tag::Enabled, Tag::Disabled}) {
        for (Tag pause : {Tag::Absent, Tag::Enabled, Tag::Disabled}) {
            made.push_back(Make(play, pause));
        }
    }
    // made[i]: play = i / 3, pause = i % 3 (0 absent, 1 enabled, 2 disabled)
    struct Case {
        const char* name;
        QueryDesc desc;
        std::vector<int> expected;
    };
    // Entity 5 has 5 / 3 = 1, play enabled, and 5 % 3 = 2, pause disabled, so it alone fits the
    // first case. WithAll wants the enabled bit set as well as the type. A plain component counts
    // as present and enabled, which leaves the two cases on Position alone without a match.
    const std::vector<Case> cases = {
        {"playing", QueryDesc().WithAll<PlayTag>().WithDisabled<PauseTag>(), {5}},
        {"pause present and disabled", QueryDesc().WithDisabled<PauseTag>(), {2, 5, 8}},
        {"neither enabled",
         QueryDesc().WithAll<Position>().WithAbsentOrDisabled<PlayTag, PauseTag>(),
         {0, 2, 6, 8}},
        {"play enabled", QueryDesc().WithAll<PlayTag>(), {3, 4, 5}},
        {"no pause at all", QueryDesc().WithAll<Position>().WithNone<PauseTag>(), {0, 3, 6}},
        {"disabled asked of a plain value", QueryDesc().WithDisabled<Position>(), {}},
        {"plain value present rules out absent-or-disabled",
         QueryDesc().WithAbsentOrDisabled<Position>(),
         {}},
    };
    for (const Case& c : cases) {
        std::vector<Entity> expected;
        for (int index : c.expected) {
            expected.push_back(made[index]);
        }
        EntityQuery query(_entities, c.desc);
        auto found = query.ToEntityArray();
        // Results come archetype by archetype, so they are sorted by index, which is also the
        // order of made.
        std::sort(found.begin(), found.end(), [](Entity a, Entity b) { return a.Index < b.Index; });
        EXPECT_EQ(found, expected) << c.name;
        EXPECT_EQ(query.CalculateEntityCount(), expected.size()) << c.name;
        std::vector<Entity> blocked;
        // A block hands over rows whether they match or not, with one passes entry per row, so the
        // callback must filter for itself. Doing so must give the same entities as ToEntityArray.
        query.ForEachBlock<Position>(
            [&](std::size_t count, const std::uint8_t* passes, const Position* positions) {
                for (std::size_t i = 0; i < count; ++i) {
                    const int index = static_cast<int>(positions[i].x);
                    if (passes[i] != 0) {
                        blocked.push_back(*std::find_if(
                            made.begin(), made.end(), [&](Entity e) { return e.Index == index; }));
                    }
                }
            });
        std::sort(blocked.begin(), blocked.end(),
                  [](Entity a, Entity b) { return a.Index < b.Index; });
        EXPECT_EQ(blocked, expected) << c.name << ", by blocks";
    }
}

// Runs of rows across block edges, in two archetypes: each block's pointers, its entities'
// too, start at its own first row, and its passes match that row's bits.
TEST_F(EntityQueryTests, ForEachBlockWalksEveryRowOnceWithItsOwnFilter) {
    std::vector<Entity> made;
    for (int i = 0; i < 700; ++i) {
        // Half the entities carry a disabled PauseTag, which the query does not ask about, so they
        // split into two archetypes of 350. Every third has PlayTag disabled and must be handed
        // out with passes 0.
        made.push_back(Make(i % 3 == 0 ? Tag::Disabled : Tag::Enabled,
                            i % 2 == 0 ? Tag::Absent : Tag::Disabled));
    }
    EntityQuery query(_entities, QueryDesc().WithAll<Position, PlayTag>());
    int blocks = 0;
    query.ForEachBlock<Entity, Position>([&](std::size_t count, const std::uint8_t* passes,
                                             const Entity* entities, Position* positions) {
        ++blocks;
        EXPECT_LE(count, EntityQuery::BlockRows);
        for (std::size_t i = 0; i < count; ++i) {
            // The mark records both the filter result and the number of visits: one visit leaves 1
            // or 10, and a second would add to it.
            positions[i].y += passes[i] != 0 ? 1.0f : 10.0f;
            EXPECT_EQ(_entities.GetComponent<Position>(entities[i]).x, positions[i].x);
        }
    });
    EXPECT_EQ(blocks, 4) << "350 rows in each archetype: two blocks each";
    for (int i = 0; i < 700; ++i) {
        EXPECT_EQ(_entities.GetComponent<Position>(made[i]).y, i % 3 == 0 ? 10.0f : 1.0f) << i;
    }
}

TEST_F(EntityQueryTests, SeesEntitiesOfArchetypesMadeAfterItAndIteratesInAFixedOrder) {
    EntityQuery query(_entities, QueryDesc().WithAll<Position>());
    const Entity a = Make(Tag::Absent, Tag::Absent);
    const Entity b = Make(Tag::Enabled, Tag::Absent);
    const Entity c = Make(Tag::Absent, Tag::Absent);
    std::vector<Entity> visited;
    query.ForEach<Position>([&](Entity entity, Position& position) {
        visited.push_back(entity);
        position.y = 1;
    });
    // The second entity made comes last, because the walk goes archetype by archetype and Position
    // with PlayTag came into being after Position alone. The other two share an archetype and keep
    // their row order.
    EXPECT_EQ(visited, (std::vector<Entity>{a, c, b}));
    EXPECT_EQ(_entities.GetComponent<Position>(b).y, 1.0f);
}

TEST_F(EntityQueryTests, ForEachHandsBuffersAsViews) {
    const Entity entity = Make(Tag::Absent, Tag::Absent);
    _entities.AddBuffer<Hit>(entity).Add(Hit{3});
    EntityQuery query(_entities, QueryDesc().WithAll<Position, Hit>());
    // The DynamicBuffer is taken by value yet writes to the entity's own buffer, as the length of
    // 2 shows.
    query.ForEach<Position, Hit>(
        [](Entity, Position&, DynamicBuffer<Hit> hits) { hits.Add(Hit{4}); });
    EXPECT_EQ(_entities.GetBuffer<Hit>(entity).Length(), 2u);
    EXPECT_THROW(query.ForEach<Speed>([](Entity, Speed&) {}), std::logic_error)
        << "reading a component the query does not ask for";
}

TEST_F(EntityQueryTests, SingletonNeedsExactlyOneAndLogsOtherwiseOncePerCount) {
    LogCapture log;
    EntityQuery query(_entities, QueryDesc().WithAll<Speed>());
    Entity found;
    EXPECT_FALSE(query.TryGetSingletonEntity(found));
    // The count is still 0, so this repeat adds no warning.
    EXPECT_FALSE(query.TryGetSingletonEntity(found));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Expected exactly one entity for All(Speed) but found 0"));

    const Entity only = _entities.CreateEntity();
    _entities.AddComponent(only, Speed{2});
    ASSERT_NE(query.TryGetSingleton<Speed>(), nullptr);
    EXPECT_EQ(query.TryGetSingleton<Speed>()->value, 2.0f);

    // With two matches the result is null rather than either one, and the changed count brings a
    // second warning.
    _entities.AddComponent(_entities.CreateEntity(), Speed{3});
    EXPECT_EQ(query.TryGetSingleton<Speed>(), nullptr);
    EXPECT_TRUE(log.Contains("found 2"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
