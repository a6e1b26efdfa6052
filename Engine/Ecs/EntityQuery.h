#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Ecs/Archetype.h"
#include "Engine/Ecs/DynamicBuffer.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/QueryDesc.h"

namespace Quillbarrow::Engine::Ecs {

namespace internal {
// How a ForEach parameter reaches its column: a value by reference, a buffer as a view.
template <class T>
struct Access {
    static_assert(!std::is_empty_v<T>, "tags carry no value; put them in the query instead");
    using Type = T&;
    static T* Base(IColumn* column) { return Column<T>::Cast(*column).Data(); }
    static Type Get(T* base, std::size_t row) { return base[row]; }
};
template <class T>
requires IsBufferElement<T>
struct Access<T> {
    using Type = DynamicBuffer<T>;
    static std::vector<T>* Base(IColumn* column) {
        return Column<std::vector<T>>::Cast(*column).Data();
    }
    static Type Get(std::vector<T>* base, std::size_t row) { return DynamicBuffer<T>(base[row]); }
};
}  // namespace internal

// A live view of the entities that match a description, in a fixed order: archetypes in the
// order the world made them, rows in entity order within each. Templates never match.
class EntityQuery {
public:
    EntityQuery() = default;
    EntityQuery(EntityManager& entities, QueryDesc desc);

    [[nodiscard]] std::size_t CalculateEntityCount() const;
    [[nodiscard]] bool IsEmpty() const { return CalculateEntityCount() == 0; }
    [[nodiscard]] std::vector<Entity> ToEntityArray() const;

    // The one matching entity. With none or several the query logs a warning (once until the
    // count changes) and returns false; the caller skips its work.
    bool TryGetSingletonEntity(Entity& entity) const;
    template <class T>
    T* TryGetSingleton() const;

    // Calls visit(entity, components...) for each match; T is a component value (taken by
    // reference) or a buffer element type (handed as a DynamicBuffer). Each T must be part of
    // the query.
    template <class... T, class F>
    void ForEach(F&& visit) const;

    // For tight loops over plain values: calls visit(count, passes, columns...) for each run of
    // up to BlockRows rows of a matching archetype, where passes[i] says whether row i of the
    // run meets the query's enabled bits, read when the run starts, and each column is a T*
    // at the run's first row (a const Entity* of the run's entities for T = Entity). The
    // visitor may change values only: no enabled bits (a later row of the run would not see
    // it) and no structural change; a command buffer may record either.
    static constexpr std::size_t BlockRows = 256;
    template <class... T, class F>
    void ForEachBlock(F&& visit) const;

    [[nodiscard]] std::string Describe() const;

private:
    static constexpr std::size_t MaxInlineFilters = 8;
    // Marks the entity manager as iterated for as long as a walk lasts, however it ends.
    class IterationScope {
    public:
        explicit IterationScope(EntityManager& entities) : _entities(entities) {
            _entities.BeginIteration();
        }
        ~IterationScope() { _entities.EndIteration(); }
        IterationScope(const IterationScope&) = delete;
        IterationScope& operator=(const IterationScope&) = delete;

    private:
        EntityManager& _entities;
    };

    struct Match {
        Archetype* archetype = nullptr;
        // Columns of enabled bits that must be 1, and those that must be 0.
        std::vector<int> mustBeEnabled;
        std::vector<int> mustBeDisabled;
    };

    void Refresh() const;
    template <class T>
    IColumn* ColumnOf(const Archetype& archetype) const;
    template <class T>
    auto BlockBase(const Archetype& archetype) const;
    [[nodiscard]] bool Accepts(const Archetype& archetype) const;
    [[nodiscard]] Match MakeMatch(Archetype& archetype) const;
    [[nodiscard]] static bool RowPasses(const Match& match, std::size_t row);
    // passes[i] for rows first to first + count - 1, a column of enabled bits at a time.
    static void FilterRows(const Match& match, std::size_t first, std::size_t count,
                           std::uint8_t* passes);

    EntityManager* _entities = nullptr;
    QueryDesc _desc;
    mutable std::vector<Match> _matches;
    mutable std::size_t _seenArchetypes = 0;
    mutable std::int64_t _reportedSingletonCount = 1;
};

template <class T>
T* EntityQuery::TryGetSingleton() const {
    Entity entity;
    if (!TryGetSingletonEntity(entity)) {
        return nullptr;
    }
    return &_entities->GetComponent<T>(entity);
}

template <class... T, class F>
void EntityQuery::ForEach(F&& visit) const {
    Refresh();
    const IterationScope scope(*_entities);
    for (const Match& match : _matches) {
        Archetype& archetype = *match.archetype;
        const std::size_t size = archetype.Size();
        if (size == 0) {
            continue;
        }
        auto bases = std::make_tuple(internal::Access<T>::Base(ColumnOf<T>(archetype))...);
        const Entity* entities = archetype.Entities().data();
        const auto visitRow = [&](std::size_t row) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                visit(entities[row], internal::Access<T>::Get(std::get<I>(bases), row)...);
            }
            (std::index_sequence_for<T...>{});
        };
        const std::size_t onCount = match.mustBeEnabled.size();
        const std::size_t offCount = match.mustBeDisabled.size();
        if (onCount == 0 && offCount == 0) {
            for (std::size_t row = 0; row < size; ++row) {
                visitRow(row);
            }
            continue;
        }
        if (onCount > MaxInlineFilters || offCount > MaxInlineFilters) {
            for (std::size_t row = 0; row < size; ++row) {
                if (RowPasses(match, row)) {
                    visitRow(row);
                }
            }
            continue;
        }
        // The filter's enabled bits, read straight from their arrays: no call per row.
        const std::uint8_t* on[MaxInlineFilters];
        const std::uint8_t* off[MaxInlineFilters];
        for (std::size_t i = 0; i < onCount; ++i) {
            on[i] = archetype.EnabledAt(match.mustBeEnabled[i]).data();
        }
        for (std::size_t i = 0; i < offCount; ++i) {
            off[i] = archetype.EnabledAt(match.mustBeDisabled[i]).data();
        }
        for (std::size_t row = 0; row < size; ++row) {
            std::uint8_t pass = 1;
            for (std::size_t i = 0; i < onCount; ++i) {
                pass &= static_cast<std::uint8_t>(on[i][row] != 0);
            }
            for (std::size_t i = 0; i < offCount; ++i) {
                pass &= static_cast<std::uint8_t>(off[i][row] == 0);
            }
            if (pass != 0) {
                visitRow(row);
            }
        }
    }
}

template <class... T, class F>
void EntityQuery::ForEachBlock(F&& visit) const {
    static_assert((!IsBufferElement<T> && ...), "ForEachBlock hands values only");
    Refresh();
    const IterationScope scope(*_entities);
    std::uint8_t passes[BlockRows];
    for (const Match& match : _matches) {
        Archetype& archetype = *match.archetype;
        const std::size_t size = archetype.Size();
        if (size == 0) {
            continue;
        }
        const auto bases = std::make_tuple(BlockBase<T>(archetype)...);
        for (std::size_t first = 0; first < size; first += BlockRows) {
            const std::size_t count = std::min(BlockRows, size - first);
            FilterRows(match, first, count, passes);
            std::apply([&](auto*... base) { visit(count, passes, (base + first)...); }, bases);
        }
    }
}

template <class T>
auto EntityQuery::BlockBase(const Archetype& archetype) const {
    if constexpr (std::is_same_v<T, Entity>) {
        return archetype.Entities().data();
    } else {
        return internal::Access<T>::Base(ColumnOf<T>(archetype));
    }
}

template <class T>
IColumn* EntityQuery::ColumnOf(const Archetype& archetype) const {
    const int index = archetype.IndexOf(ComponentTypes::Of<T>());
    if (index < 0) {
        throw std::logic_error("ForEach reads " +
                               ComponentTypes::Info(ComponentTypes::Of<T>()).Name +
                               ", which is not part of the query " + Describe());
    }
    return archetype.ColumnAt(index);
}

}  // namespace Quillbarrow::Engine::Ecs
