#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Engine/Math/Int2.h"

namespace Quillbarrow::Managers {
class GridManager;
}  // namespace Quillbarrow::Managers

namespace Quillbarrow::Tests {

// Decides the chains a test or tool player draws, from the board as the grid manager holds it
// and the mana the player has. It plans only: the caller draws each chain through the real input
// path (see GameFixture::DrawChain).
class ScriptedPlayer {
public:
    enum class Strategy { Idle, Greedy, Random };
    using Chain = std::vector<Engine::Int2>;  // cells (column, row) in drawing order

    explicit ScriptedPlayer(Strategy strategy, std::uint64_t seed = 1);

    [[nodiscard]] Strategy Kind() const { return _strategy; }
    // The chain to draw now, or empty to wait: idle always waits; greedy takes the longest
    // affordable chain of one kind; random a random affordable walk. Chains hold two cards at
    // least, since a single card does nothing.
    [[nodiscard]] Chain NextChain(const Managers::GridManager& grid, float mana);

private:
    [[nodiscard]] Chain Longest(const Managers::GridManager& grid, float mana) const;
    [[nodiscard]] Chain Walk(const Managers::GridManager& grid, float mana);

    Strategy _strategy;
    std::mt19937_64 _random;
};

}  // namespace Quillbarrow::Tests
