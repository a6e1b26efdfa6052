/*
 * Plays finger movements on the board and checks the chain, the mana and what reaches the grid
 * service. A table of moves covers how a chain grows, skips cards and steps back; the single tests
 * cover release, regeneration, closed input, upgrades, hero levels and the tutorial. In each of
 * them setup comes first, then Build, then touches that run one frame apiece. Exact mana values
 * work because the pool starts full or the finger is down, so regeneration adds nothing unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Scripts/Chain/ChainFixture.h"

namespace Quillbarrow::Engine {
// GoogleTest finds this through argument-dependent lookup, so it has to sit in the namespace of
// Int2. A failed comparison then shows cells as (2,1) instead of raw bytes.
void PrintTo(const Int2& cell, std::ostream* os) {
    *os << "(" << cell.x << "," << cell.y << ")";
}
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::Tests::Chain {
namespace {

using Cells = std::vector<Engine::Int2>;
using Enums::SoundName;

struct Move {
    // Becomes part of the GoogleTest name, so it has to be unique and free of spaces.
    std::string name;
    // Both the starting mana and the first capacity, so the pool is full when the finger goes
    // down.
    float mana;
    std::vector<std::pair<Engine::Int2, int>> costs;  // cells that do not cost 1
    std::vector<Engine::Int2> busy;
    Cells path;  // pressed at the first cell, dragged through the rest
    Cells chain;
    float manaLeft;
};

class ChainMoveTest : public ChainFixture, public ::testing::WithParamInterface<Move> {};

TEST_P(ChainMoveTest, GrowsOnlyByAffordableFreeNeighbours) {
    const Move& move = GetParam();
    // Costs go in before Build, which picks each card's kind; busy flags come after it, because
    // the cards do not exist earlier.
    for (const auto& [cell, cost] : move.costs) {
        SetCost(cell.x, cell.y, cost);
    }
    Build(Mana(move.mana));
    for (const Engine::Int2 cell : move.busy) {
        CardAt(cell.x, cell.y).Busy = true;
    }
    bool first = true;
    for (const Engine::Int2 cell : move.path) {
        first ? Press(cell.x, cell.y) : Drag(cell.x, cell.y);
        first = false;
    }
    EXPECT_EQ(Chain(), move.chain);
    EXPECT_FLOAT_EQ(ManaLeft(), move.manaLeft);
    // Looks at the whole board, not just the chain. A card that joined and was stepped back from
    // has to return to 0, and one raised twice would show 2.
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const bool chained = std::find(move.chain.begin(), move.chain.end(),
                                           Engine::Int2{x, y}) != move.chain.end();
            EXPECT_EQ(CardAt(x, y).Highlighted, chained ? 1 : 0) << x << "," << y;
        }
    }
}

// The expected mana is the start less the costs still in the chain. In the unaffordable case 5 - 2
// - 2 leaves 1, the card costing 3 is skipped, and (0, 1), a diagonal neighbour of (1, 0), takes
// the last 1. In the step back case 10 - 2 - 3 - 4 leaves 1, and returning to (1, 0) gives back 4,
// which makes 5; going on to (0, 0) gives back 3 more, which makes 8. A busy first card starts
// nothing, yet the finger is down, so the drag to (1, 0) begins the chain there.
INSTANTIATE_TEST_SUITE_P(
    Moves, ChainMoveTest,
    ::testing::Values(
        Move{"SideAndDiagonalNeighboursJoin",
             10,
             {},
             {},
             {{0, 0}, {1, 0}, {2, 1}, {1, 2}},
             {{0, 0}, {1, 0}, {2, 1}, {1, 2}},
             6},
        Move{"ACardTwoCellsAwayDoesNot", 10, {}, {}, {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}}, 9},
        Move{"ABusyCardIsSkippedAndTheChainGoesOnFromTheLastCell",
             10,
             {},
             {{1, 0}},
             {{0, 0}, {1, 0}, {1, 1}},
             {{0, 0}, {1, 1}},
             8},
        Move{"ABusyFirstCardStartsNothing", 10, {}, {{0, 0}}, {{0, 0}, {1, 0}}, {{1, 0}}, 9},
        Move{"AChainedCardOtherThanTheOneBeforeLastIsIgnored",
             10,
             {},
             {},
             {{0, 0}, {1, 0}, {1, 1}, {0, 0}},
             {{0, 0}, {1, 0}, {1, 1}},
             7},
        Move{"ExactlyAffordableJoinsAndEmptiesThePool",
             5,
             {{{0, 0}, 2}, {{1, 0}, 3}},
             {},
             {{0, 0}, {1, 0}},
             {{0, 0}, {1, 0}},
             0},
        Move{"UnaffordableIsSkippedAndTheChainContinuesFromTheSameCell",
             5,
             {{{0, 0}, 2}, {{1, 0}, 2}, {{2, 0}, 3}},
             {},
             {{0, 0}, {1, 0}, {2, 0}, {0, 1}},
             {{0, 0}, {1, 0}, {0, 1}},
             0},
        Move{"StepBackRefundsExactlyTheLastCardsCost",
             10,
             {{{0, 0}, 2}, {{1, 0}, 3}, {{2, 0}, 4}},
             {},
             {{0, 0}, {1, 0}, {2, 0}, {1, 0}},
             {{0, 0}, {1, 0}},
             5},
        Move{"SteppingBackToTheFirstCardLeavesAOneCardChain",
             10,
             {{{0, 0}, 2}, {{1, 0}, 3}, {{2, 0}, 4}},
             {},
             {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}},
             {{0, 0}},
             8},
        Move{"AfterAStepBackTheChainGrowsFromTheCellSteppedTo",
             10,
             {},
             {},
             {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}},
             {{0, 0}, {1, 0}, {1, 1}},
             7}),
    [](const ::testing::TestParamInfo<Move>& moveInfo) { return moveInfo.param.name; });

TEST_F(ChainFixture, APressOutsideTheBoardStartsTheChainAtTheFirstCardReached) {
    Build(Mana(10));
    Touch({5.0f, 5.0f}, true, false);  // the bottom-left corner of the screen: no cell
    EXPECT_TRUE(Chain().empty());
    Drag(2, 2);
    Drag(3, 3);
    EXPECT_EQ(Chain(), (Cells{{2, 2}, {3, 3}}));
    // One sound for each card that joined; the press on no cell adds none.
    EXPECT_EQ(_services.sound.Count(SoundName::CardPickupDrop), 2);
}

TEST_F(ChainFixture, StepBackPlaysThePickupSoundEachTime) {
    Build(Mana(10));
    Draw({{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}});
    // Three cards join and two steps go back, which makes five sounds although one card is left in
    // the chain.
    EXPECT_EQ(_services.sound.Count(SoundName::CardPickupDrop), 5);
}

TEST_F(ChainFixture, ReleasingTwoOrMoreCardsHandsThemToTheBoardInDrawingOrder) {
    Build(Mana(10));
    Draw({{2, 2}, {1, 1}, {0, 1}});
    Release();
    ASSERT_EQ(_services.grid.Popped.size(), 1u);
    EXPECT_EQ(CellsOf(_services.grid.Popped[0]), (Cells{{2, 2}, {1, 1}, {0, 1}}));
    // The fake pop is still waiting, as Finished is 0, so the cards have to be marked busy when
    // the pop starts and not when it ends.
    EXPECT_TRUE(CardAt(2, 2).Busy && CardAt(1, 1).Busy && CardAt(0, 1).Busy);
    EXPECT_FALSE(CardAt(1, 2).Busy);
    EXPECT_TRUE(Chain().empty());
    EXPECT_FALSE(_player->IsInputDown());
    EXPECT_FALSE(_player->IsInputUp());
}

TEST_F(ChainFixture, ReleasingOneCardUnhighlightsItWithoutRefundOrPop) {
    Build(Mana(10));
    Press(1, 1);
    EXPECT_EQ(CardAt(1, 1).Highlighted, 1);
    Release();
    EXPECT_TRUE(_services.grid.Popped.empty());
    EXPECT_EQ(CardAt(1, 1).Highlighted, 0);
    EXPECT_FALSE(CardAt(1, 1).Busy);
    EXPECT_TRUE(Chain().empty());
    // 10 - 1 + 2/60 is about 9.033: the frame that handles the release already regenerates.
    EXPECT_FLOAT_EQ(ManaLeft(), 9.0f + 2.0f / 60.0f);  // paid; one idle frame regenerated
}

TEST_F(ChainFixture, ManaRegeneratesOnlyWhileNoFingerIsDownAndStopsAtTheCapacity) {
    Build(Mana(10));
    Press(0, 0);
    for (int i = 0; i < 30; ++i) {
        // Staying on the last card neither adds it again nor pays for it twice.
        Drag(0, 0);
    }
    EXPECT_FLOAT_EQ(ManaLeft(), 9.0f);
    Release();
    for (int i = 0; i < 14; ++i) {
        // The finger is up by now, so this only runs frames. With the release frame they make 15,
        // which adds 15 * 2/60 = 0.5 and gives 9.5.
        Drag(0, 0);
    }
    EXPECT_NEAR(ManaLeft(), 9.0f + 15.0f * 2.0f / 60.0f, 1e-4);  // 2 a second since the release
    // A further second would add 2, but the pool stops at its capacity of 10.
    Frames(60);
    EXPECT_FLOAT_EQ(ManaLeft(), 10.0f);
}

TEST_F(ChainFixture, ATapWithinOneFrameIsAPressThenARelease) {
    Build(Mana(10));
    Touch(ScreenOf(1, 1), true, true);
    // With both edges in one frame the press is handled first and the release waits for the next
    // frame, so the finger still counts as down here.
    EXPECT_TRUE(_player->IsInputDown());
    Frames(1);
    EXPECT_FALSE(_player->IsInputDown());
    EXPECT_EQ(CardAt(1, 1).Highlighted, 0);
    // Read after the release frame, so that the gain checked below comes from the next frame
    // alone.
    const float mana = ManaLeft();
    Frames(1);
    EXPECT_GT(ManaLeft(), mana);  // no finger is down: mana comes back
}

TEST_F(ChainFixture, APressWhileAReleasedChainPopsStartsANewChain) {
    Build(Mana(20));
    Draw({{0, 0}, {1, 0}, {2, 0}});
    Release();
    ASSERT_EQ(_services.grid.Popped.size(), 1u);
    // Still popping: the next press next to the old chain's last card starts afresh.
    Draw({{3, 0}, {3, 1}});
    EXPECT_EQ(Chain(), (Cells{{3, 0}, {3, 1}}));
    // Lets the first pop end while a new chain is being drawn. If the end of a pop cleared the
    // selection, the cards of the new chain would be lost in the frames that follow.
    _services.grid.Finished = 1;  // the old chain's pop and fall end
    Frames(3);
    EXPECT_EQ(Chain(), (Cells{{3, 0}, {3, 1}}));  // the new chain keeps its cards
    Release();
    ASSERT_EQ(_services.grid.Popped.size(), 2u);
    EXPECT_EQ(CellsOf(_services.grid.Popped[0]), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(CellsOf(_services.grid.Popped[1]), (Cells{{3, 0}, {3, 1}}));
}

TEST_F(ChainFixture, ClosingTouchInputDropsTheChainAndRefundsIt) {
    SetCost(0, 0, 3);
    SetCost(1, 0, 4);
    Build(Mana(10));
    Draw({{0, 0}, {1, 0}});
    // 10 - 3 - 4 = 3, so the refund below has to return all 7.
    ASSERT_FLOAT_EQ(ManaLeft(), 3.0f);
    // True closes touch input and false opens it again.
    _player->CanTouchOrNot(true);  // the shop opens under the finger
    EXPECT_TRUE(Chain().empty());
    EXPECT_FLOAT_EQ(ManaLeft(), 10.0f);
    EXPECT_EQ(CardAt(0, 0).Highlighted, 0);
    EXPECT_EQ(CardAt(1, 0).Highlighted, 0);
    EXPECT_FALSE(_player->IsInputDown());
    // The finger is still on the screen as far as the player is concerned; neither this drag nor
    // the release may revive the chain or pop anything.
    Drag(2, 0);
    Release();
    EXPECT_TRUE(Chain().empty());
    EXPECT_TRUE(_services.grid.Popped.empty());

    _player->CanTouchOrNot(false);
    Draw({{2, 2}, {2, 3}});
    EXPECT_EQ(Chain(), (Cells{{2, 2}, {2, 3}}));
    // The pool was back at 10 and two cards cost 1 each. An exact 8 also shows that nothing
    // regenerated during the drawing.
    EXPECT_FLOAT_EQ(ManaLeft(), 8.0f);
    Release();
    EXPECT_FLOAT_EQ(ManaLeft(), 8.0f + 2.0f / 60.0f);  // regenerating again
}

TEST_F(ChainFixture, ManaUpgradesStopAtTheEndOfTheirTables) {
    Build(Mana(0, 20));  // capacities {20, 30}, speeds {2, 4}
    Frames(1);
    EXPECT_TRUE(_player->CanManaUpgradeable());
    _player->IncreaseManaLevel();
    EXPECT_FLOAT_EQ(_player->MaxMana(), 30.0f);
    EXPECT_FALSE(_player->CanManaUpgradeable());
    // Already at the last level, so this call changes nothing: the level stays 1 and the capacity
    // 30.
    _player->IncreaseManaLevel();
    EXPECT_EQ(_player->ManaLevel(), 1);
    EXPECT_FLOAT_EQ(_player->MaxMana(), 30.0f);
    _player->SetManaToFull();
    EXPECT_FLOAT_EQ(ManaLeft(), 30.0f);

    EXPECT_FLOAT_EQ(_player->CurrentManaSpeed().Value(), 2.0f);
    _player->IncreaseManaSpeedLevel();
    // The table has two speeds, so the second call is one too many and is ignored.
    _player->IncreaseManaSpeedLevel();
    EXPECT_EQ(_player->ManaSpeedLevel(), 1);
    EXPECT_FLOAT_EQ(_player->CurrentManaSpeed().Value(), 4.0f);
    EXPECT_FALSE(_player->CanManaSpeedUpgradeable());
}

TEST_F(ChainFixture, TheHeroRisesOneLevelPerClearedWaveAndOnlyItsCardsRefresh) {
    auto hero = KindCosting(2);
    Build(Mana(10));
    // Swapped after Build, so exactly these two cards carry the hero's kind and the others keep
    // the default one.
    CardAt(1, 1).Kind = hero.get();
    CardAt(3, 2).Kind = hero.get();
    _services.cards.Hero = hero.get();
    const auto raise = [&](int wave) { _services.level.WaveValue(Enums::GameState::Stop, wave); };
    raise(0);  // the first wave's start
    // The hero starts at level 1, and wave value 0 does not raise it.
    EXPECT_EQ(hero->Level(), 1);
    raise(1);
    raise(1);  // the next wave's start repeats the value
    // The level follows the wave value rather than the number of events: 1 gives level 2 however
    // often it is sent, and 2 gives level 3.
    EXPECT_EQ(hero->Level(), 2);
    EXPECT_EQ(CardAt(1, 1).Merged, 1);
    EXPECT_EQ(CardAt(3, 2).Merged, 1);
    EXPECT_EQ(CardAt(0, 0).Merged, 0);
    raise(2);
    EXPECT_EQ(hero->Level(), 3);
    EXPECT_EQ(CardAt(1, 1).Merged, 2);

    // Disabling has to remove the handler from the level service; otherwise wave 3 would lift the
    // hero to level 4.
    _player->SetEnabled(false);  // unsubscribed
    raise(3);
    EXPECT_EQ(hero->Level(), 3);
}

TEST_F(ChainFixture, TheTutorialTurnsTheLoopOffAndDrivesItThroughTheSlots) {
    Build(Mana(10));
    _player->SetTutorialValue(true);
    // Runs a whole frame with a press on a card, which the controller's own loop has to leave
    // alone during the tutorial.
    Press(1, 1);
    EXPECT_TRUE(Chain().empty());
    _services.input.Position = ScreenOf(1, 1);
    // Set directly because Touch would run a frame and clear the edge before the calls below could
    // read it.
    _services.input.Down = true;
    _player->CheckInput();
    _player->InputDownProcess();
    EXPECT_EQ(Chain(), (Cells{{1, 1}}));
}

}  // namespace
}  // namespace Quillbarrow::Tests::Chain
