#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

#include <algorithm>

#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

namespace Quillbarrow::Tests {

namespace {

using SoldierKind = ScriptableObjects::SoldierDataContainerSO;
using Chain = ScriptedPlayer::Chain;

// A card a chain may take: on an open cell, settled, with its kind.
const SoldierKind* PlayableKind(const Managers::GridManager& grid, Engine::Int2 cell) {
    const Controllers::NodeController* node = grid.NodeAt(cell.x, cell.y);
    if (!node || !node->IsOpen()) {
        return nullptr;
    }
    const Abstracts::Controllers::ICardController* card = node->CurrentCard();
    return card && !card->IsBusy() ? card->SoldierDataContainer() : nullptr;
}

// The cells a chain may step to from a cell: the same row's sides, or any cell of the rows
// above and below.
std::vector<Engine::Int2> Steps(const Managers::GridManager& grid, Engine::Int2 from) {
    std::vector<Engine::Int2> steps;
    const auto& nodes = grid.RuntimeNodes();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Engine::Int2 to{from.x + dx, from.y + dy};
            if ((dx != 0 || dy != 0) && nodes.Contains(to.x, to.y)) {
                steps.push_back(to);
            }
        }
    }
    return steps;
}

bool Holds(const Chain& chain, Engine::Int2 cell) {
    return std::any_of(chain.begin(), chain.end(),
                       [&](Engine::Int2 c) { return c.x == cell.x && c.y == cell.y; });
}

// Depth-first search for the longest chain of one kind from the chain's last cell, within a
// budget of steps so a large patch of one kind stays quick.
void Extend(const Managers::GridManager& grid, const SoldierKind* kind, float mana, Chain& chain,
            Chain& best, int& budget) {
    if (chain.size() > best.size()) {
        best = chain;
    }
    if (--budget <= 0) {
        return;
    }
    for (const Engine::Int2 next : Steps(grid, chain.back())) {
        if (Holds(chain, next) || PlayableKind(grid, next) != kind ||
            static_cast<float>(kind->Mana()) > mana) {
            continue;
        }
        chain.push_back(next);
        Extend(grid, kind, mana - static_cast<float>(kind->Mana()), chain, best, budget);
        chain.pop_back();
    }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Strategy strategy, std::uint64_t seed)
    : _strategy(strategy), _random(seed) {}

Chain ScriptedPlayer::NextChain(const Managers::GridManager& grid, float mana) {
    switch (_strategy) {
        case Strategy::Greedy:
            return Longest(grid, mana);
        case Strategy::Random:
            return Walk(grid, mana);
        case Strategy::Idle:
            break;
    }
    return {};
}

Chain ScriptedPlayer::Longest(const Managers::GridManager& grid, float mana) const {
    Chain best;
    int budget = 20000;
    const auto& nodes = grid.RuntimeNodes();
    for (int y = 0; y < nodes.Rows(); ++y) {
        for (int x = 0; x < nodes.Columns(); ++x) {
            const SoldierKind* kind = PlayableKind(grid, {x, y});
            if (!kind || static_cast<float>(kind->Mana()) > mana) {
                continue;
            }
            Chain chain{{x, y}};
            Extend(grid, kind, mana - static_cast<float>(kind->Mana()), chain, best, budget);
        }
    }
    return best.size() >= 2 ? best : Chain{};
}

Chain ScriptedPlayer::Walk(const Managers::GridManager& grid, float mana) {
    Chain open;
    const auto& nodes = grid.RuntimeNodes();
    for (int y = 0; y < nodes.Rows(); ++y) {
        for (int x = 0; x < nodes.Columns(); ++x) {
            if (PlayableKind(grid, {x, y})) {
                open.push_back({x, y});
            }
        }
    }
    if (open.empty()) {
        return {};
    }
    Chain chain{open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(_random)]};
    const SoldierKind* kind = PlayableKind(grid, chain.front());
    float left = mana - static_cast<float>(kind->Mana());
    const auto length = std::uniform_int_distribution<std::size_t>(2, 5)(_random);
    while (chain.size() < length && left >= static_cast<float>(kind->Mana())) {
        Chain choices;
        for (const Engine::Int2 next : Steps(grid, chain.back())) {
            if (!Holds(chain, next) && PlayableKind(grid, next) == kind) {
                choices.push_back(next);
            }
        }
        if (choices.empty()) {
            break;
        }
        chain.push_back(
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(_random)]);
        left -= static_cast<float>(kind->Mana());
    }
    return left >= 0.0f && chain.size() >= 2 ? chain : Chain{};
}

}  // namespace Quillbarrow::Tests
