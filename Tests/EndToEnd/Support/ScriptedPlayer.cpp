#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Enums/SoldierType.h"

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

// Coins are worth this much damage to a player saving for the shop.
constexpr float CoinWorth = 3.0f;

float Stat(const SoldierKind& kind) {
    const auto* model =
        kind.GetSoldierModelByColorName(static_cast<Enums::ColorName>(kind.Level()));
    return model ? model->Stats.Damage : 0.0f;
}

// What popping one card gives the player now, with the chain's bonus; a heal counts only as
// far as the wall has lost health, a bomb (worth the cards it takes) and a bonus card nothing.
float Worth(const SoldierKind& kind, float bonus, const ScriptedPlayer::Battle& battle,
            float& healing) {
    const float stat = Stat(kind);
    switch (kind.SoldierType()) {
        case Enums::SoldierType::Health:
            healing += stat * (1.0f + bonus);
            return 0.0f;
        case Enums::SoldierType::Coin:
            return (stat + std::round(bonus * 10.0f)) * CoinWorth;
        case Enums::SoldierType::Bonus:
        case Enums::SoldierType::Bomb:
            return 0.0f;
        default:
            return battle.enemies > 0 ? stat * (1.0f + bonus) : 0.0f;
    }
}

float Worth(const Managers::GridManager& grid, const Chain& chain,
            const ScriptedPlayer::Battle& battle) {
    float bonus = 0.0f;
    for (const Engine::Int2 cell : chain) {
        const SoldierKind* kind = PlayableKind(grid, cell);
        if (kind->SoldierType() == Enums::SoldierType::Bonus) {
            bonus += Stat(*kind);
        }
    }
    Chain taken = chain;
    float worth = 0.0f;
    float healing = 0.0f;
    for (const Engine::Int2 cell : chain) {
        const SoldierKind* kind = PlayableKind(grid, cell);
        worth += Worth(*kind, bonus, battle, healing);
        if (kind->SoldierType() != Enums::SoldierType::Bomb) {
            continue;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Engine::Int2 near{cell.x + dx, cell.y + dy};
                const SoldierKind* nearKind = PlayableKind(grid, near);
                if (nearKind && !Holds(taken, near)) {
                    taken.push_back(near);
                    worth += Worth(*nearKind, bonus, battle, healing);
                }
            }
        }
    }
    const float missing = std::max(battle.wallMaxHealth - battle.wallHealth, 0.0f);
    return worth + std::min(healing, missing);
}

struct Search {
    const Managers::GridManager& grid;
    const ScriptedPlayer::Battle& battle;
    Chain best;
    float bestWorth = 0.0f;
    int budget;
};

constexpr int BudgetPerStart = 1500;

// Depth-first search for the most useful chain from the chain's last cell, within a budget of
// steps so a full board stays quick; of two chains worth the same, the cheaper one.
void Extend(Search& search, float mana, Chain& chain) {
    if (chain.size() >= 2) {
        const float worth = Worth(search.grid, chain, search.battle);
        if (worth > search.bestWorth) {
            search.best = chain;
            search.bestWorth = worth;
        }
    }
    if (--search.budget <= 0) {
        return;
    }
    for (const Engine::Int2 next : Steps(search.grid, chain.back())) {
        const SoldierKind* kind = PlayableKind(search.grid, next);
        if (!kind || Holds(chain, next) || static_cast<float>(kind->Mana()) > mana) {
            continue;
        }
        chain.push_back(next);
        Extend(search, mana - static_cast<float>(kind->Mana()), chain);
        chain.pop_back();
    }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Strategy strategy, std::uint64_t seed)
    : _strategy(strategy), _random(seed) {}

Chain ScriptedPlayer::NextChain(const Managers::GridManager& grid, float mana,
                                const Battle& battle) {
    switch (_strategy) {
        case Strategy::Greedy:
            return MostUseful(grid, mana, battle);
        case Strategy::Random:
            return Walk(grid, mana);
        case Strategy::Idle:
            break;
    }
    return {};
}

Chain ScriptedPlayer::NextChain(const Managers::GridManager& grid, float mana) {
    return NextChain(grid, mana, Battle{});
}

std::vector<std::string> ScriptedPlayer::Purchases() {
    // Most useful first: mana comes back faster, then the soldiers hit harder, then more mana
    // and a wider board; heals, bonuses and coins last.
    static const std::vector<std::string> upgrades{
        "ManaSpeedButton",       "WarriorUpgrade", "ArcherUpgrade",
        "WizardUpgrade",         "MoreManaButton", "HealUpgrade",
        "ExtraNodeBuyingButton", "BonusUpgrade",   "GemUpgrade"};
    // No upgrade has more levels to buy than this.
    constexpr std::size_t Rounds = 5;
    switch (_strategy) {
        case Strategy::Greedy: {
            // A level of each in turn, so the coins spread over the upgrades.
            std::vector<std::string> rounds;
            for (std::size_t round = 0; round < Rounds; ++round) {
                rounds.insert(rounds.end(), upgrades.begin(), upgrades.end());
            }
            return rounds;
        }
        case Strategy::Random:
            // One upgrade at random, as far as the coins go.
            return std::vector<std::string>(Rounds,
                                            upgrades[std::uniform_int_distribution<std::size_t>(
                                                0, upgrades.size() - 1)(_random)]);
        case Strategy::Idle:
            break;
    }
    return {};
}

Chain ScriptedPlayer::MostUseful(const Managers::GridManager& grid, float mana,
                                 const Battle& battle) const {
    Search search{grid, battle, {}, 0.0f, BudgetPerStart};
    const auto& nodes = grid.RuntimeNodes();
    for (int y = 0; y < nodes.Rows(); ++y) {
        for (int x = 0; x < nodes.Columns(); ++x) {
            const SoldierKind* kind = PlayableKind(grid, {x, y});
            if (!kind || static_cast<float>(kind->Mana()) > mana) {
                continue;
            }
            Chain chain{{x, y}};
            search.budget = BudgetPerStart;
            Extend(search, mana - static_cast<float>(kind->Mana()), chain);
        }
    }
    return search.best;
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
    float left = mana - static_cast<float>(PlayableKind(grid, chain.front())->Mana());
    const auto length = std::uniform_int_distribution<std::size_t>(2, 5)(_random);
    while (chain.size() < length) {
        Chain choices;
        for (const Engine::Int2 next : Steps(grid, chain.back())) {
            const SoldierKind* kind = PlayableKind(grid, next);
            if (kind && !Holds(chain, next) && static_cast<float>(kind->Mana()) <= left) {
                choices.push_back(next);
            }
        }
        if (choices.empty()) {
            break;
        }
        chain.push_back(
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(_random)]);
        left -= static_cast<float>(PlayableKind(grid, chain.back())->Mana());
    }
    return left >= 0.0f && chain.size() >= 2 ? chain : Chain{};
}

}  // namespace Quillbarrow::Tests
