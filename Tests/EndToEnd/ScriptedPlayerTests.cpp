/*
 * Checks the scripted player's choices on a real board, reached by starting a battle and tapping
 * through its shop. One test draws each strategy's chain through the game and looks at what became
 * of the cards. The other only asks the greedy player for chains under made-up battle figures, so
 * the board stays as it was between the questions. Both install a seeded random source before the
 * battle starts, which is why the start is a helper called from the test body and not part of the
 * fixture's construction.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Math/RandomSource.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Enums/SoldierType.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"
#include "Tests/EndToEnd/Support/BattleFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Strategy = ScriptedPlayer::Strategy;

// The battle with the first wave started by the shop's fight button, for the scripted player.
class ScriptedPlayerTest : public BattleFixture {
protected:
    // Returns void because gtest's ASSERT macros can only be used in functions that do.
    void StartTheFirstWave() {
        ASSERT_TRUE(StartGame("Game"));
        ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
        Frames(70);  // the shop's slide
        ASSERT_TRUE(Find<Managers::ShopManager>().IsOpen());
        TapOn(*Find("FightButton"));
        ASSERT_EQ(State(), GameState::Start);
        Frames(70);
    }
    // Null for a cell without a card; the cell itself must lie on the grid, as its node is used
    // unchecked.
    const ScriptableObjects::SoldierDataContainerSO* KindAt(Engine::Int2 cell) {
        auto* card = Find<Managers::GridManager>().NodeAt(cell.x, cell.y)->CurrentCard();
        return card ? card->SoldierDataContainer() : nullptr;
    }
};

// Each strategy's chain is one the game takes whole: cells each a neighbour of the one before,
// within the mana; drawn through SDL, every card of it pops.
class ScriptedChainTest : public ScriptedPlayerTest,
                          public ::testing::WithParamInterface<Strategy> {};

TEST_P(ScriptedChainTest, EachStrategysChainIsTakenWholeByTheGame) {
    const bool draws = GetParam() != Strategy::Idle;
    {
        Engine::StdRandomSource seeded(20261227);
        Engine::ScopedRandomSource random(seeded);
        StartTheFirstWave();
        auto& player = Find<Controllers::PlayerController>();
        ScriptedPlayer scripted(GetParam(), 7);
        ScriptedPlayer::Chain chain;
        // An empty answer is retried up to 20 times, and the first chain found ends the loop. Idle
        // uses up all its attempts and must still have nothing.
        for (int attempt = 0; attempt < 20 && chain.empty(); ++attempt) {
            chain = scripted.NextChain(Find<Managers::GridManager>(), player.CurrentMana().Value());
        }
        ASSERT_EQ(!chain.empty(), draws);
        if (chain.empty()) {
            return;
        }
        // The cards are held by reference from before the draw, since afterwards their cells can
        // no longer tell which cards were in the chain.
        std::vector<Engine::Ref<Abstracts::Controllers::ICardController>> cards;
        int cost = 0;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (i > 0) {
                // A step of at most 1 on each axis allows diagonals: (2,3) to (3,4) passes, (2,3)
                // to (4,3) fails.
                EXPECT_LE(std::abs(chain[i].x - chain[i - 1].x), 1);
                EXPECT_LE(std::abs(chain[i].y - chain[i - 1].y), 1);
            }
            auto* card =
                Find<Managers::GridManager>().NodeAt(chain[i].x, chain[i].y)->CurrentCard();
            cards.emplace_back(card);
            cost += card->SoldierDataContainer()->Mana();
        }
        // Compared before the chain is drawn, while the mana is still the amount the chain was
        // chosen for.
        EXPECT_LE(static_cast<float>(cost), player.CurrentMana().Value());
        ASSERT_TRUE(DrawChain(chain));
        for (const auto& card : cards) {
            // A popped card is either already gone, which leaves the Ref empty, or still there and
            // busy.
            EXPECT_TRUE(!card.Get() || card->IsBusy());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, ScriptedChainTest,
                         ::testing::Values(Strategy::Greedy, Strategy::Random, Strategy::Idle));

// The greedy player spends mana only where it helps: no soldiers with no enemy left to hit, no
// heals for a wall that has lost less than they give back; and it draws a chain at least as long
// as any random walk of the kind it chose.
TEST_F(ScriptedPlayerTest, TheGreedyChainIsOneThatHelps) {
    using Enums::SoldierType;
    Engine::StdRandomSource seeded(99);
    Engine::ScopedRandomSource random(seeded);
    StartTheFirstWave();
    const auto& grid = Find<Managers::GridManager>();
    const float mana = Find<Controllers::PlayerController>().CurrentMana().Value();
    // A chain is judged by its first card; an empty chain counts as None, which is neither a
    // soldier nor a heal and so passes each row.
    const auto kindOf = [&](const ScriptedPlayer::Chain& chain) {
        return chain.empty() ? SoldierType::None : KindAt(chain.front())->SoldierType();
    };
    const auto isSoldier = [](SoldierType kind) {
        return kind != SoldierType::None && kind != SoldierType::Coin &&
               kind != SoldierType::Health && kind != SoldierType::Bonus &&
               kind != SoldierType::Bomb;
    };
    // The two flags are permissions, not expectations: a row that allows soldiers passes whether
    // or not the greedy player picks them.
    struct Row {
        const char* what;
        ScriptedPlayer::Battle battle;
        bool soldiersAllowed;
        bool healsAllowed;
    };
    // In the last row the wall is down by 1000 - 995 = 5, less than a heal gives back, so healing
    // is still ruled out.
    for (const Row& row : {Row{"enemies, full wall", {5, 1000.0f, 1000.0f}, true, false},
                           Row{"no enemies, full wall", {0, 1000.0f, 1000.0f}, false, false},
                           Row{"no enemies, a scratch", {0, 995.0f, 1000.0f}, false, false}}) {
        // A new player for each row, so that no answer depends on the row before.
        ScriptedPlayer greedy(Strategy::Greedy);
        const auto chain = greedy.NextChain(grid, mana, row.battle);
        const SoldierType kind = kindOf(chain);
        EXPECT_TRUE(row.soldiersAllowed || !isSoldier(kind)) << row.what;
        EXPECT_TRUE(row.healsAllowed || kind != SoldierType::Health) << row.what;
    }
    ScriptedPlayer greedy(Strategy::Greedy);
    const auto longest = greedy.NextChain(grid, mana, {5, 1000.0f, 1000.0f});
    ASSERT_GE(longest.size(), 2u);
    ScriptedPlayer walker(Strategy::Random, 3);
    for (int i = 0; i < 50; ++i) {
        const auto walk = walker.NextChain(grid, mana);
        // Walks of another kind are skipped: the greedy player may pass over a longer chain of a
        // kind that helps less, so lengths compare only within one kind.
        if (kindOf(walk) == kindOf(longest)) {
            EXPECT_LE(walk.size(), longest.size());
        }
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
