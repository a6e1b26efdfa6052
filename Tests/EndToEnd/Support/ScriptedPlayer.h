#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Engine/Math/Int2.h"

namespace Quillbarrow::Managers {
class GridManager;
}  // namespace Quillbarrow::Managers

namespace Quillbarrow::Tests {

// Decides the chains a test or tool player draws, from the board as the grid manager holds it
// and the mana the player has, and the upgrades it buys in the shop. It plans only: the caller
// draws each chain and taps each button through the real input path (see GameFixture::DrawChain
// and PlayedBattle).
class ScriptedPlayer {
public:
    enum class Strategy { Idle, Greedy, Random };
    using Chain = std::vector<Engine::Int2>;  // cells (column, row) in drawing order

    // What the player sees of the battle beside the board.
    struct Battle {
        int enemies = 1;  // enemies the wave still holds
        float wallHealth = 1.0f;
        float wallMaxHealth = 1.0f;
    };

    explicit ScriptedPlayer(Strategy strategy, std::uint64_t seed = 1);

    [[nodiscard]] Strategy Kind() const { return _strategy; }
    // The chain to draw now, or empty to wait: idle always waits; greedy takes the most useful
    // affordable chain (soldiers while enemies come, raised by the bonus cards in it; heals as
    // far as the wall has lost health; bombs for the cards around them; coins for the shop);
    // random a random affordable walk. Chains hold two cards at least, since a single card does
    // nothing; like a player's, they may mix kinds.
    [[nodiscard]] Chain NextChain(const Managers::GridManager& grid, float mana,
                                  const Battle& battle);
    // The same for a wave with enemies and a whole wall.
    [[nodiscard]] Chain NextChain(const Managers::GridManager& grid, float mana);
    // The shop buttons to tap, in order, each once if it can be paid: greedy a level of every
    // upgrade in turn, most useful first, round after round; random one upgrade at random, as far
    // as the coins go; idle none.
    [[nodiscard]] std::vector<std::string> Purchases();

private:
    [[nodiscard]] Chain MostUseful(const Managers::GridManager& grid, float mana,
                                   const Battle& battle) const;
    [[nodiscard]] Chain Walk(const Managers::GridManager& grid, float mana);

    Strategy _strategy;
    std::mt19937_64 _random;
};

}  // namespace Quillbarrow::Tests
