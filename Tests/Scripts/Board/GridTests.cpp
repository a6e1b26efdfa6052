/*
 * Runs the board's grid through filling, chain pops, falls, ring purchases and faulty authored
 * data. Tests build a board through the shared fixture, start grid coroutines with Forget, and
 * step frames until the result can be observed. Popped cards are destroyed along the way, so tests
 * that outlive a pop watch cards through Engine::Ref, which turns false when its card is gone,
 * rather than through raw pointers. Several tests also end by checking that no card is left busy
 * and that the board is full again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Scripts/Board/BoardFixture.h"

namespace Quillbarrow::Tests::Board {
namespace {

class GridTest : public BoardFixture {
protected:
    // A deck with one kind makes every drawn card a soldier, so results don't depend on which card
    // is dealt.
    void BuildSoldierBoard(Engine::Int2 size) {
        BoardOptions options;
        options.size = size;
        options.deck = {Soldier};
        Build(std::move(options));
    }

    // Starts a chain pop as the chain input does: released, then left to run.
    void Release(std::vector<CardController*> chain) {
        Engine::Forget(Grid->PopTheCardsEnumAsync(ListOf(chain)), "chain");
    }
    // Both ends are included: Row(0, 0, 2) returns the cards at x = 0, 1 and 2 of row 0, in that
    // order. The pointers are good only while those cards live.
    std::vector<CardController*> Row(int y, int from, int to) {
        std::vector<CardController*> cards;
        for (int x = from; x <= to; ++x) {
            cards.push_back(CardAt(x, y));
        }
        return cards;
    }
    [[nodiscard]] bool Logged(std::string_view text) { return Logs().Contains(text); }

    std::shared_ptr<SoldierDataContainerSO> Soldier =
        MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 10.0f, 10.0f);
};

TEST_F(GridTest, AnEmptyBoardWaitsForItsLevelThenFillsEveryCellAndSettles) {
    BoardOptions options;
    options.size = {7, 7};
    options.deck = {Soldier};
    // Withholding the level lets the test see the waiting state first, then supply the level by
    // hand below.
    options.giveLevel = false;
    Build(std::move(options));
    Frames(30);
    EXPECT_EQ(CardCount(), 0) << "no level yet, so no layout and no fill";

    Level->Level = LevelData.get();
    ASSERT_GT(FillBoard(), 0);
    Frames(20);
    // 7 x 7 cells give 49 cards, and the loop below then checks that each card and its cell agree
    // on both node and position.
    EXPECT_EQ(Cards->CardsOnGame().size(), 49u);
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y) {
            const CardController* card = CardAt(x, y);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->CurrentNode(), Cell(x, y));
            EXPECT_EQ(card->Transform().Position(), Cell(x, y)->Transform().Position())
                << "card at " << x << "," << y << " should rest on its cell";
        }
    }
}

TEST_F(GridTest, AChainPopsAboutEveryHundredMillisecondsThenFallsAndRefills) {
    BuildSoldierBoard({3, 3});
    ASSERT_GT(FillBoard(), 0);
    Frames(10);
    const std::vector<CardController*> chain = Row(0, 0, 2);
    // These references are taken while the cards live. The loop below tests them after the pops,
    // when the raw pointers in chain may no longer be used.
    std::vector<Engine::Ref<CardController>> watched(chain.begin(), chain.end());
    const std::int64_t start = Rt().GetTime().FrameCount();
    Release(chain);
    // No frame has run since Release, so the pop must mark the whole chain busy before its first
    // wait. Otherwise a card still queued could be picked up by something else.
    for (CardController* card : chain) {
        EXPECT_TRUE(card->IsBusy());
    }
    std::vector<std::int64_t> gone(3, -1);
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            // The -1 guard keeps the first frame on which a card is seen gone; later frames leave
            // that value alone.
            if (gone[i] < 0 && !watched[i]) {
                gone[i] = Rt().GetTime().FrameCount() - start;
            }
        }
    }
    // A card that never popped still holds -1 and fails here, before its value could distort the
    // gaps measured below.
    ASSERT_TRUE(std::all_of(gone.begin(), gone.end(), [](std::int64_t f) { return f > 0; }));
    // Effect (one frame), 50 ms, removal, then 50 ms before the next card: about six frames.
    for (std::size_t i = 1; i < 3; ++i) {
        // Two 50 ms waits are about six frames at 60 frames a second. The range of 5 to 8 allows
        // for the effect's frame and for rounding of the waits, yet fails if cards pop together.
        EXPECT_GE(gone[i] - gone[i - 1], 5);
        EXPECT_LE(gone[i] - gone[i - 1], 8);
    }
    EXPECT_TRUE(BoardFull()) << "the fall refills the popped row";
    EXPECT_EQ(BusyCount(), 0);
}

TEST_F(GridTest, ACardWhoseNeighbourInTheChainIsGoneStillPops) {
    BuildSoldierBoard({3, 3});
    ASSERT_GT(FillBoard(), 0);
    std::vector<CardController*> chain = Row(0, 0, 2);
    Engine::Ref<CardController> first = chain[0];
    // Handed over as the chain input holds it: references made while every card lived.
    auto handedOver = ListOf(chain);
    // Removes the middle card, so the first card's successor is already dead when the pop reaches
    // for it. The list must be built before this, because chain[1] can't be used afterwards.
    Cards->RemoveCardFromList(*chain[1]);  // gone before the chain pops
    Frames(1);
    Engine::Forget(Grid->PopTheCardsEnumAsync(std::move(handedOver)), "chain");
    Frames(120);
    EXPECT_FALSE(first) << "the first card must pop even though the second is gone";
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_TRUE(BoardFull());
}

TEST_F(GridTest, AChainCutShortByAnotherChainsEndStillPopsAllItsCardsAndFalls) {
    BuildSoldierBoard({3, 3});
    ASSERT_GT(FillBoard(), 0);
    Frames(10);
    // The two chains share no card: (0, 2) is in the top row and the long chain fills row 0. The
    // only thing that can disturb the long chain is the short one's end.
    const std::vector<CardController*> shortChain = {CardAt(0, 2)};
    const std::vector<CardController*> longChain = Row(0, 0, 2);
    std::vector<Engine::Ref<CardController>> longCards(longChain.begin(), longChain.end());
    Release(longChain);
    Frames(2);  // the long chain is in its first card's pop
    Release(shortChain);
    // The long chain's three cards need about 18 frames of popping, so 200 frames leave plenty for
    // the cancelled wait, the remaining pops and the fall.
    Frames(200);
    // Confirms that the cancellation really took place; without it the checks below could pass on
    // an undisturbed chain.
    EXPECT_TRUE(Logged("PopTheCardsEnumAsync was cancelled."))
        << "the short chain's end renews the token during one of the long chain's waits";
    for (const auto& card : longCards) {
        EXPECT_FALSE(card) << "every card of a released chain pops";
    }
    EXPECT_EQ(BusyCount(), 0) << "no card may stay busy in its cell";
    EXPECT_TRUE(BoardFull());
}

TEST_F(GridTest, AFallStartsByPuttingCardsStrandedBetweenCellsBackOnTheirCells) {
    BuildSoldierBoard({3, 3});
    ASSERT_GT(FillBoard(), 0);
    Frames(10);
    CardController* card = CardAt(1, 1);
    card->Transform().SetPosition({1.4f, 1.6f, 0.0f});  // where a killed move left it
    // The popped card is in another column, so the card at (1, 1) has no gap to drop into. It must
    // keep its cell, and its position can be put right only by the fall's own correction step.
    Release({CardAt(2, 2)});
    Frames(120);
    const CardController* now = CardAt(1, 1);
    // The same card must still be in the cell; a replacement dealt into (1, 1) would also rest
    // correctly and hide a failure.
    ASSERT_EQ(now, card);
    EXPECT_EQ(card->Transform().Position(), Cell(1, 1)->Transform().Position());
}

TEST_F(GridTest, RingsUnlockInsetOneThenTheBorderThenNothingIsLeftToBuy) {
    std::vector<Models::NodeDataModel> layout;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Only the middle 3 x 3 block, x and y from 2 to 4, starts unlocked. The first field
            // of each layout entry is the lock flag, hence the negation.
            const bool inner = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            layout.push_back({!inner, {x, y}, {static_cast<float>(x), static_cast<float>(y), 0}});
        }
    }
    BoardOptions options;
    options.size = {7, 7};
    options.deck = {Soldier};
    options.layout = layout;
    Build(std::move(options));
    Frames(2);
    auto open = [&](int inset) {
        int count = 0;
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) {
                // A cell's ring is its distance to the nearest edge: (1, 3) gives min(1, 3, 5, 3)
                // = 1, and the centre (3, 3) gives 3.
                const int ring = std::min({x, y, 6 - x, 6 - y});
                if (ring == inset && Cell(x, y)->IsOpen()) {
                    ++count;
                }
            }
        }
        return count;
    };
    // Inset 2 has eight cells and inset 3 is the single centre cell, which together make the nine
    // unlocked ones.
    EXPECT_EQ(open(2) + open(3), 9);
    EXPECT_EQ(open(1), 0);
    EXPECT_EQ(open(0), 0);
    // The index is the inset of the next ring for sale. It goes from 1 to 0 as rings are bought,
    // then to -1 when none is left.
    EXPECT_EQ(Grid->NodeBuyingIndex(), 1);

    Engine::Forget(Grid->BuyingNodeProcess(), "buy");
    Frames(4);
    // Inset 1 is the edge of a 5 x 5 block: 25 - 9 = 16 cells. The border bought next is 49 - 25 =
    // 24.
    EXPECT_EQ(open(1), 16);
    EXPECT_EQ(open(0), 0);
    EXPECT_FALSE(Cell(1, 1)->GetComponentInChildren<Engine::SpriteRenderer>(false))
        << "an unlocked cell hides its cover";
    EXPECT_TRUE(Cell(1, 1)->IsDisabled()) << "the layout's lock flag stays as authored";

    Engine::Forget(Grid->BuyingNodeProcess(), "buy");
    Frames(4);
    EXPECT_EQ(open(0), 24);
    EXPECT_FALSE(Grid->CanBuyNode());
    EXPECT_EQ(Grid->NodeBuyingIndex(), -1);
    // A purchase with nothing left to sell must leave the index at -1 rather than count further
    // down.
    Engine::Forget(Grid->BuyingNodeProcess(), "buy");
    Frames(4);
    EXPECT_EQ(Grid->NodeBuyingIndex(), -1);
}

TEST_F(GridTest, TwoPurchasesInTheSameFrameUnlockBothRings) {
    std::vector<Models::NodeDataModel> layout;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            layout.push_back({true, {x, y}, {static_cast<float>(x), static_cast<float>(y), 0}});
        }
    }
    BoardOptions options;
    options.size = {5, 5};
    options.deck = {Soldier};
    options.layout = layout;
    Build(std::move(options));
    Frames(2);
    // Both purchases start before a frame runs. If the second read the same ring index as the
    // first, one ring would be bought twice and the border would stay locked.
    Engine::Forget(Grid->BuyingNodeProcess(), "buy");
    Engine::Forget(Grid->BuyingNodeProcess(), "buy");
    Frames(4);
    EXPECT_TRUE(Cell(0, 0)->IsOpen());
    EXPECT_TRUE(Cell(1, 1)->IsOpen());
    EXPECT_FALSE(Cell(2, 2)->IsOpen()) << "the centre is inset 2, which is never sold";
}

TEST_F(GridTest, ARingOfOneRowListsEachCellOnce) {
    BuildSoldierBoard({5, 3});
    Frames(2);
    // On a 5 x 3 board inset 1 spans x from 1 to 3 but only y = 1, so the ring's lower and upper
    // edges are the same row. Walking both would list cells twice; three cells are expected, from
    // left to right.
    auto ring = Grid->GetRingAsync(1);
    Frames(3);
    ASSERT_TRUE(ring.IsDone());
    const auto cells = ring.Result();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], Cell(1, 1));
    EXPECT_EQ(cells[1], Cell(2, 1));
    EXPECT_EQ(cells[2], Cell(3, 1));
}

TEST_F(GridTest, BadLayoutsAndListsAreReportedByAssetAndFieldAndTheBoardStillPlays) {
    // Builds count entries for a board three columns wide, row by row. Entry 4 belongs to (1, 1),
    // and a wrongAt with x of 0 or more replaces just its index, leaving its position correct. The
    // default of -1 means no replacement.
    auto layoutOf = [](int count, Engine::Int2 wrongAt = {-1, -1}) {
        std::vector<Models::NodeDataModel> layout;
        for (int i = 0; i < count; ++i) {
            Engine::Int2 index{i % 3, i / 3};
            if (i == 4) {
                index = wrongAt.x < 0 ? index : wrongAt;
            }
            layout.push_back(
                {false, index, {static_cast<float>(i % 3), static_cast<float>(i / 3), 0}});
        }
        return layout;
    };
    struct Case {
        const char* name;
        int nodes;
        int spawnPoints;
        std::vector<Models::NodeDataModel> layout;
        const char* warning;
        int playable;  // cells that must hold a card
    };
    // Counts of -1 stand in rows where that number is not the one being tested. With 8 nodes the
    // ninth cell, (2, 2), is absent, so 8 cards are expected; the other two rows still fill 9
    // cells.
    const std::vector<Case> cases = {
        {"fewer cells", 8, -1, layoutOf(8), "_nodes holds 8 cells but _loopLength asks for 3x3", 8},
        {"fewer spawn points", -1, 2, layoutOf(9), "_spawnPoints holds 2 points for 3 columns", 9},
        {"longer layout", 8, -1, layoutOf(9), "_nodeDataModels holds 9 entries for a board of 8",
         8},
        {"wrong index", -1, -1, layoutOf(9, {0, 2}),
         "_nodeDataModels[4].Index is (0, 2) but the cell stands at (1, 1)", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardOptions options;
        options.size = {3, 3};
        options.deck = {Soldier};
        options.nodes = c.nodes;
        options.spawnPoints = c.spawnPoints;
        options.layout = c.layout;
        Build(std::move(options));
        Frames(300);
        EXPECT_TRUE(Logged(c.warning));
        EXPECT_EQ(CardCount(), c.playable);
        // Entry 4 claims (0, 2) in the last case, yet the cell must keep the index of where it
        // stands. The cell exists even in the 8-node cases, being the fifth.
        EXPECT_EQ(Cell(1, 1)->Index(), (Engine::Int2{1, 1}));
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests::Board
