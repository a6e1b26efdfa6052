/*
 * Answers which entities fit a description of component types, in two stages. Accepts judges an
 * archetype once by its types, and MakeMatch notes the columns whose enabled bytes must be read;
 * those bytes can change without a row moving, so they are tested per row on each call. The
 * counting, listing and singleton methods call Refresh first, which looks just at archetypes added
 * since the last time.
 */
#include "Engine/Ecs/EntityQuery.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine::Ecs {

namespace {
// Adds one labelled group and leaves out empty lists, so the text reads like "All(A, B) None(C)".
void AppendNames(std::string& text, const char* label, const std::vector<ComponentTypeId>& types) {
    if (types.empty()) {
        return;
    }
    text += text.empty() ? "" : " ";
    text += label;
    text += "(";
    for (std::size_t i = 0; i < types.size(); ++i) {
        text += (i ? ", " : "") + ComponentTypes::Info(types[i]).Name;
    }
    text += ")";
}
}  // namespace

EntityQuery::EntityQuery(EntityManager& entities, QueryDesc desc)
    : _entities(&entities), _desc(std::move(desc)) {}

std::size_t EntityQuery::CalculateEntityCount() const {
    Refresh();
    std::size_t count = 0;
    for (const Match& match : _matches) {
        // With no enabled terms every row passes, so the size is the count and no row is visited.
        if (match.mustBeEnabled.empty() && match.mustBeDisabled.empty()) {
            count += match.archetype->Size();
            continue;
        }
        for (std::size_t row = 0; row < match.archetype->Size(); ++row) {
            count += RowPasses(match, row) ? 1 : 0;
        }
    }
    return count;
}

std::vector<Entity> EntityQuery::ToEntityArray() const {
    Refresh();
    std::vector<Entity> result;
    for (const Match& match : _matches) {
        for (std::size_t row = 0; row < match.archetype->Size(); ++row) {
            if (RowPasses(match, row)) {
                result.push_back(match.archetype->EntityAt(row));
            }
        }
    }
    return result;
}

bool EntityQuery::TryGetSingletonEntity(Entity& entity) const {
    Refresh();
    std::int64_t count = 0;
    for (const Match& match : _matches) {
        for (std::size_t row = 0; row < match.archetype->Size(); ++row) {
            if (RowPasses(match, row)) {
                // Overwritten by each passing row, so the caller's entity means something only
                // when the result is true. The loop runs on past a second hit because the warning
                // gives the full count.
                entity = match.archetype->EntityAt(row);
                ++count;
            }
        }
    }
    if (count == 1) {
        // Remembering 1 arms the warning again: a steady count of 2 is logged once, but 2, then 1,
        // then 2 is logged twice.
        _reportedSingletonCount = 1;
        return true;
    }
    if (count != _reportedSingletonCount) {
        _reportedSingletonCount = count;
        Log::Warning("Expected exactly one entity for " + Describe() + " but found " +
                     std::to_string(count) + "; the update is skipped.");
    }
    return false;
}

std::string EntityQuery::Describe() const {
    std::string text;
    AppendNames(text, "All", _desc.All);
    AppendNames(text, "Disabled", _desc.Disabled);
    AppendNames(text, "AbsentOrDisabled", _desc.AbsentOrDisabled);
    AppendNames(text, "None", _desc.None);
    return text.empty() ? "(every entity)" : text;
}

void EntityQuery::Refresh() const {
    const auto& archetypes = _entities->Archetypes();
    // Relies on the manager appending archetypes without removing or reordering them. Empty
    // archetypes are matched too, since rows may arrive later.
    for (; _seenArchetypes < archetypes.size(); ++_seenArchetypes) {
        Archetype& archetype = *archetypes[_seenArchetypes];
        if (Accepts(archetype)) {
            _matches.push_back(MakeMatch(archetype));
        }
    }
}

bool EntityQuery::Accepts(const Archetype& archetype) const {
    // Templates stay out whatever the description says, even if it asks for Prefab.
    if (archetype.IsPrefab()) {
        return false;
    }
    auto has = [&](ComponentTypeId type) { return archetype.Has(type); };
    // Only an enableable component can be disabled; any other one present fails those terms.
    auto canBeDisabled = [&](ComponentTypeId type) {
        return archetype.Has(type) && ComponentTypes::Info(type).IsEnableable();
    };
    auto absentOrDisablable = [&](ComponentTypeId type) {
        return !archetype.Has(type) || ComponentTypes::Info(type).IsEnableable();
    };
    // An empty list passes its test, so an empty description accepts every archetype but
    // templates. None looks at presence alone: a disabled component still rules the archetype out.
    return std::all_of(_desc.All.begin(), _desc.All.end(), has) &&
           std::all_of(_desc.Disabled.begin(), _desc.Disabled.end(), canBeDisabled) &&
           std::all_of(_desc.AbsentOrDisabled.begin(), _desc.AbsentOrDisabled.end(),
                       absentOrDisablable) &&
           std::none_of(_desc.None.begin(), _desc.None.end(), has);
}

EntityQuery::Match EntityQuery::MakeMatch(Archetype& archetype) const {
    Match match;
    match.archetype = &archetype;
    for (ComponentTypeId type : _desc.All) {
        // Other types in All are settled by Accepts and need no test per row.
        if (ComponentTypes::Info(type).IsEnableable()) {
            match.mustBeEnabled.push_back(archetype.IndexOf(type));
        }
    }
    for (const auto* list : {&_desc.Disabled, &_desc.AbsentOrDisabled}) {
        for (ComponentTypeId type : *list) {
            // An absent AbsentOrDisabled type adds no term, so rows of that archetype pass on it
            // without a check.
            if (archetype.Has(type) && ComponentTypes::Info(type).IsEnableable()) {
                match.mustBeDisabled.push_back(archetype.IndexOf(type));
            }
        }
    }
    return match;
}

// Writes 1 or 0 to passes[i] for row first + i, so passes needs room for count bytes and the range
// must lie within the archetype. Its verdict has to agree with RowPasses.
void EntityQuery::FilterRows(const Match& match, std::size_t first, std::size_t count,
                             std::uint8_t* passes) {
    // Enabled bytes are 0 or 1, so a row's terms combine with plain ands, and the first column
    // read starts the run instead of a fill.
    const Archetype& archetype = *match.archetype;
    auto bits = [&](int index) { return archetype.EnabledAt(index).data() + first; };
    std::size_t on = 0;
    if (match.mustBeEnabled.empty()) {
        std::fill(passes, passes + count, std::uint8_t{1});
    } else {
        std::copy(bits(match.mustBeEnabled[0]), bits(match.mustBeEnabled[0]) + count, passes);
        // Column 0 is already in passes, so the loop below starts at the second.
        on = 1;
    }
    for (; on < match.mustBeEnabled.size(); ++on) {
        const std::uint8_t* enabled = bits(match.mustBeEnabled[on]);
        for (std::size_t i = 0; i < count; ++i) {
            passes[i] &= enabled[i];
        }
    }
    for (int index : match.mustBeDisabled) {
        const std::uint8_t* enabled = bits(index);
        for (std::size_t i = 0; i < count; ++i) {
            // The xor turns enabled into disabled. If passes holds {1, 0, 1} and this column {0,
            // 0, 1}, the flipped bytes {1, 1, 0} leave {1, 0, 0}.
            passes[i] &= static_cast<std::uint8_t>(enabled[i] ^ 1U);
        }
    }
}

// Tests a single row and stops at the first failed term; with no terms the row passes.
bool EntityQuery::RowPasses(const Match& match, std::size_t row) {
    for (int index : match.mustBeEnabled) {
        if (match.archetype->EnabledAt(index)[row] == 0) {
            return false;
        }
    }
    for (int index : match.mustBeDisabled) {
        if (match.archetype->EnabledAt(index)[row] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace Quillbarrow::Engine::Ecs
