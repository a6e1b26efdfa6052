/*
 * Checks how cards behave on a real board: how a kind is drawn, what popped cards pay in attacks
 * and coins, how bonus cards raise a chain, what a bomb takes and what a stopped game changes.
 * Most tests fill a 3x3 board, put chosen cards into it with Place, pop them and step frames until
 * the effects have landed. Attacks reach the test over the event bus, coins through the wallet,
 * and rolls come from the scripted random source. BonusValue is shared by all chains, so several
 * tests turn on the moment at which it is read.
 */
#include <gtest/gtest.h>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Concretes/Controllers/PlaceholderCardController.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"
#include "Tests/Scripts/Board/BoardFixture.h"

namespace Quillbarrow::Tests::Board {
namespace {

using Controllers::BonusCardController;
using Controllers::CoinCardController;
using Helpers::Events::PlayerTriggerAttackEvent;

// Listens on the event bus and keeps the damage of each attack in order of arrival. The binding
// refers to this very object, so a recorder must stay where it was constructed.
struct AttackRecorder {
    AttackRecorder() {
        binding.Add<&AttackRecorder::On>(*this);
        Helpers::Events::EventBus<PlayerTriggerAttackEvent>::Register(binding);
    }
    void On(PlayerTriggerAttackEvent event) { damages.push_back(event.Damage); }
    std::vector<float> damages;
    Helpers::Events::EventBinding<PlayerTriggerAttackEvent> binding;
};

class CardTest : public BoardFixture {
protected:
    // A 3x3 board whose deck is only the filler kind; tests place the cards they need.
    void BuildBoard(std::shared_ptr<SoldierDataContainerSO> hero = nullptr) {
        BoardOptions options;
        options.deck = {Filler};
        options.hero = std::move(hero);
        Build(std::move(options));
        ASSERT_GT(FillBoard(), 0);
        // A board counts as full once each cell has a card, even if cards are still moving, so a
        // few more frames let them settle.
        Frames(10);
    }
    // Starts the pop without waiting for it; the caller has to step frames before checking
    // results.
    void Pop(std::vector<CardController*> chain) {
        Engine::Forget(Grid->PopTheCardsEnumAsync(ListOf(chain)), "chain");
    }

    std::shared_ptr<SoldierDataContainerSO> Filler =
        MakeKind(SoldierType::Wizard, "Cards/SoldierCard", 10.0f, 1.0f);
    AttackRecorder Attacks;
};

// The share to reach is r times the total weight. Weights {1, 0, 3} add up to 4, so r = 0.25 asks
// for 1, which the first kind reaches, and r = 0.5 asks for 2, which is reached by the third with
// a running total of 4.
TEST(CardDrawTest, TheRunningTotalPicksTheFirstKindThatReachesItsShare) {
    struct Case {
        std::vector<float> weights;
        float r;
        std::size_t picked;
    };
    const std::vector<Case> cases = {
        {{1, 0, 3}, 0.25f, 0},  // 1 >= 1
        {{1, 0, 3}, 0.5f, 2},   // 1 < 2, 1 < 2, 4 >= 2
        {{1, 0, 3}, 0.0f, 0},   // r = 0: the first kind whatever its weight
        {{0, 5}, 0.0f, 0},     {{0, 5}, 0.01f, 1}, {{2, 2, 2}, 0.99f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.weights) + " r=" + std::to_string(c.r));
        // Made by hand so that each case gets its own runtime, scene and random script within one
        // test. TestBody has to be defined because it is pure virtual in the base, and the using
        // lines open up protected members.
        class DrawFixture : public BoardFixture {
        public:
            void TestBody() override {}
            using BoardFixture::Build;
            using BoardFixture::Cards;
            using BoardFixture::Frames;
            using BoardFixture::Random;
        } fixture;
        BoardOptions options;
        for (std::size_t i = 0; i < c.weights.size(); ++i) {
            options.deck.push_back(
                MakeKind(static_cast<SoldierType>(i + 1), "Cards/SoldierCard", c.weights[i], 1.0f));
        }
        options.giveLevel = false;  // no fill: the test draws by hand
        // Copied before the options are moved away, because the result is compared with these
        // pointers.
        const auto deck = options.deck;
        fixture.Build(std::move(options));
        fixture.Frames(1);
        fixture.Random.Values = {c.r};
        const Models::CardDataModel drawn = fixture.Cards->GetNewCard();
        EXPECT_EQ(drawn.Data, deck[c.picked].get());
        ASSERT_NE(drawn.NewCard, nullptr);
        // Drawing also enters the new card at the end of the manager's list.
        EXPECT_TRUE(fixture.Cards->CardsOnGame().back().Is(drawn.NewCard));
    }
}

// With every weight at 0 there is no total to draw against, so the manager warns and picks by a
// random index instead.
TEST_F(CardTest, NoPositiveWeightWarnsAndPicksUniformly) {
    BoardOptions options;
    options.deck = {MakeKind(SoldierType::Wizard, "Cards/SoldierCard", 0.0f, 1.0f),
                    MakeKind(SoldierType::ElfArcher, "Cards/SoldierCard", 0.0f, 1.0f)};
    options.giveLevel = false;
    const auto deck = options.deck;
    Build(std::move(options));
    Frames(1);
    const Models::CardDataModel drawn = Cards->GetNewCard();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning,
                                "Total percent is zero or negative, using uniform distribution "
                                "as fallback."));
    EXPECT_EQ(drawn.Data, deck[0].get()) << "the scripted uniform index is 0";
}

TEST_F(CardTest, AnEmptyDeckIsReportedAndTheBoardStaysEmptyWithoutCrashing) {
    BoardOptions options;
    // The level is there by default, so the board does try to fill and meets the empty deck.
    Build(std::move(options));
    Frames(120);
    EXPECT_EQ(CardCount(), 0);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "_playerDeck is empty"));
}

TEST_F(CardTest, AKindWithAnUnknownTemplateIsReportedAndDrawsHarmlessPlaceholderCards) {
    BoardOptions options;
    options.deck = {MakeKind(SoldierType::Wizard, "Cards/Knight", 10.0f, 1.0f)};
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning,
                                "Wizard: _template: no card template named \"Cards/Knight\"; "
                                "using the placeholder."));
    Build(std::move(options));
    ASSERT_GT(FillBoard(), 0);
    Frames(10);
    CardController* card = CardAt(1, 1);
    ASSERT_NE(dynamic_cast<Controllers::PlaceholderCardController*>(card), nullptr);
    // The token can still be asked after the card is gone, when the raw pointer may no longer be
    // used.
    const Engine::LifetimeToken popped = card->Lifetime();
    Pop({card});
    Frames(60);
    EXPECT_FALSE(popped.IsAlive());
    EXPECT_TRUE(Attacks.damages.empty());
    // The popped card's cell has been refilled by now.
    EXPECT_TRUE(BoardFull());
}

TEST_F(CardTest, APopsBurstOutlivesItsCardWhereTheCardStoodAndGoesOnceFaded) {
    BuildBoard();
    CardController& card = Place(2, 1, Filler);
    Engine::ParticleEmitter* burst = card.Particles();
    ASSERT_NE(burst, nullptr);
    // Read before the pop, while the card can still be asked.
    const Engine::Float3 stood = card.Transform().Position();
    const Engine::LifetimeToken cardAlive = card.Lifetime();
    const Engine::LifetimeToken burstAlive = burst->Lifetime();
    Pop({&card});
    // Stops in the frame in which the card goes, so the burst is checked before it has had time to
    // fade.
    ASSERT_TRUE(Rt().RunUntil([&] { return !cardAlive.IsAlive(); }, 60));
    ASSERT_TRUE(burstAlive.IsAlive());
    EXPECT_GT(burst->ParticleCount(), 0u);
    EXPECT_FLOAT_EQ(burst->GetTransform().Position().x, stood.x);
    EXPECT_FLOAT_EQ(burst->GetTransform().Position().y, stood.y);
    EXPECT_TRUE(Rt().RunUntil([&] { return !burstAlive.IsAlive(); }, 120))
        << "the burst's object is left behind once its sparks have faded";
}

// The damage loses its fraction and is not rounded, as the last case shows: 5.99 with a bonus of
// 0.04 gives 5 + round(0.4) = 5.
TEST(CoinCountTest, WholeValuePlusTheBonusInTenthsRoundedHalfToEvenInSinglePrecision) {
    struct Case {
        float damage;
        float bonus;
        int coins;
    };
    const std::vector<Case> cases = {
        {3.9f, 0.25f, 5},  // 3 + round(2.5) = 3 + 2
        {0.0f, 0.35f, 4},  // 0.35f * 10 is 3.5 in floats: even 4
        {2.0f, 0.15f, 4},  // 1.5: even 2
        {1.0f, 0.0f, 1},  {5.99f, 0.04f, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinCardController::CoinCount(c.damage, c.bonus), c.coins)
            << c.damage << " with bonus " << c.bonus;
    }
}

TEST_F(CardTest, ADrawnCoinCardIsInjectedAndPaysItsCoinsWithFlights) {
    BuildBoard();
    auto coin = MakeKind(SoldierType::Coin, "Cards/CoinCard", 1.0f, 3.9f);
    CardController& card = Place(1, 1, coin);
    // Set directly, without a bonus card, and before the pop, because a chain takes its multiplier
    // at release. The coin's 3.9 then pays 3 + round(2.5) = 5, with one flight for each coin.
    BonusCardController::BonusValue = 0.25f;
    Pop({&card});
    Frames(30);
    EXPECT_EQ(Wallet.Coins.Value(), 5);
    EXPECT_EQ(Attractor->Starts.size(), 5u);
    EXPECT_NE(std::find(Sound->Played.begin(), Sound->Played.end(), Enums::SoundName::InGameCoin),
              Sound->Played.end());
}

// The roll times 100 has to be strictly below the chance. A critical hit multiplies the damage by
// the kind's critical damage, here 10 * 2 = 20.
TEST_F(CardTest, ACriticalHitNeedsARollBelowTheChance) {
    struct Case {
        float chance;
        float roll;  // 0..1, times 100
        float damage;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 10.0f},    // never with chance 0
        {10.0f, 0.05f, 20.0f},  // 5 < 10
        {10.0f, 0.1f, 10.0f},   // 10 is not below 10
    };
    BuildBoard();
    for (const Case& c : cases) {
        auto kind = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f, 1,
                             c.chance, 2.0f);
        CardController& card = Place(1, 1, kind);
        Frames(1);
        // A single value repeats, so it does not matter how many other draws come before the
        // card's own roll.
        Random.Values = {c.roll};
        Attacks.damages.clear();
        Pop({&card});
        Frames(60);
        ASSERT_FALSE(Attacks.damages.empty());
        EXPECT_FLOAT_EQ(Attacks.damages.front(), c.damage) << "chance " << c.chance;
        // Back to the default of 0.5 for whatever is drawn before the next case sets its roll.
        Random.Values.clear();
    }
}

// The boost is added as a share of the soldier's damage: the warrior's 10 becomes 10 * 1.5 = 15,
// while the archer keeps its 10.
TEST_F(CardTest, TheChosenHeroBoostsOnlySoldiersOfItsOwnKindWithItsBlueBoost) {
    // A level 3 hero: its Blue boost of 0.5 counts, whatever its level.
    auto hero =
        MakeKind(SoldierType::HumanHeroWarrior, "Cards/HeroCard", 0.0f, 1.0f, 3, 0, 1, 0.5f);
    BuildBoard(hero);
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f);
    auto archer = MakeKind(SoldierType::ElfArcher, "Cards/SoldierCard", 1.0f, 10.0f);
    Pop({&Place(0, 0, warrior)});
    // Lets the first chain finish, so the two attacks arrive in a known order.
    Frames(60);
    Pop({&Place(0, 0, archer)});
    Frames(60);
    ASSERT_EQ(Attacks.damages.size(), 2u);
    EXPECT_FLOAT_EQ(Attacks.damages[0], 15.0f);
    EXPECT_FLOAT_EQ(Attacks.damages[1], 10.0f);
}

// The shared value is the sum of the highlighted bonus cards: 0.5 + 0.5 = 1, and 0.5 again once
// the second is lowered. The chain released with it deals 10 * (1 + 0.5) = 15.
TEST_F(CardTest, BonusCardsRaiseTheChainsMultiplierWhileHighlightedAndReadAsWholePercents) {
    BuildBoard();
    auto bonus = MakeKind(SoldierType::Bonus, "Cards/BonusCard", 1.0f, 0.5f);
    auto small = MakeKind(SoldierType::Bonus, "Cards/BonusCard", 1.0f, 0.15f);
    CardController& first = Place(0, 0, bonus);
    CardController& second = Place(1, 0, bonus);
    EXPECT_EQ(first.InfoText(), "%50");
    EXPECT_EQ(Place(0, 2, small).InfoText(), "%15");
    first.UpOrderSprites();
    second.UpOrderSprites();
    EXPECT_FLOAT_EQ(BonusCardController::BonusValue, 1.0f);
    second.DownOrderSprites();
    EXPECT_FLOAT_EQ(BonusCardController::BonusValue, 0.5f);
    // Adds the outline alpha of the material to that of the property block, so the check holds
    // whichever of the two carries the 1, as long as the other is 0.
    EXPECT_FLOAT_EQ(
        first.Outline()->Material().GetFloat("_OutlineAlpha") +
            [&] {
                Engine::MaterialPropertyBlock block;
                first.Outline()->GetPropertyBlock(block);
                return block.GetFloat("_OutlineAlpha");
            }(),
        1.0f);
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f);
    // The first bonus card is still highlighted, so its 0.5 is in the shared value at release. It
    // raises the warrior's attack and fires none itself.
    Pop({&Place(2, 0, warrior), &first});
    Frames(60);
    ASSERT_EQ(Attacks.damages.size(), 1u);
    EXPECT_FLOAT_EQ(Attacks.damages[0], 15.0f);
}

TEST_F(CardTest, TheMultiplierIsFixedAtReleaseAndNeverNegative) {
    BuildBoard();
    auto bonus = MakeKind(SoldierType::Bonus, "Cards/BonusCard", 1.0f, 0.5f);
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f);
    auto coin = MakeKind(SoldierType::Coin, "Cards/CoinCard", 1.0f, 2.0f);

    // Released with 0.5; the chain input then resets the shared value before the cards pop.
    CardController& raised = Place(0, 1, bonus);
    raised.UpOrderSprites();
    // The multiplier has to be taken during this call, since no frame runs before the shared value
    // is reset.
    Pop({&raised, &Place(0, 0, warrior)});
    BonusCardController::BonusValue = 0.0f;
    Frames(60);
    ASSERT_EQ(Attacks.damages.size(), 1u);
    EXPECT_FLOAT_EQ(Attacks.damages[0], 15.0f) << "the chain keeps what it was released with";

    // A newer chain's bonus highlighted, an older chain's reset, then a back-step.
    CardController& newer = Place(2, 2, bonus);
    newer.UpOrderSprites();
    BonusCardController::BonusValue = 0.0f;
    // Takes 0.5 off a value that is already 0, which would leave -0.5 without a lower limit.
    newer.DownOrderSprites();
    EXPECT_GE(BonusCardController::BonusValue, 0.0f);
    // With no bonus left this chain pays its plain worth: 10 damage and 2 coins.
    Pop({&Place(1, 1, warrior), &Place(2, 1, coin)});
    Frames(60);
    ASSERT_EQ(Attacks.damages.size(), 2u);
    EXPECT_FLOAT_EQ(Attacks.damages[1], 10.0f) << "damage never turns into healing";
    EXPECT_EQ(Wallet.Coins.Value(), 2) << "a coin card never takes coins";
}

// The chain is released while the game runs, and that is what counts: the stop comes three frames
// later and all three attacks still land. In the next test the pop itself begins after the stop,
// and nothing is fired.
TEST_F(CardTest, AReleasedChainPaysInFullWhenTheWaveEndsDuringItsPop) {
    BuildBoard();
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f);
    Pop({&Place(0, 0, warrior), &Place(1, 0, warrior), &Place(2, 0, warrior)});
    Frames(3);
    Game->State.SetValue(GameState::Stop);  // the wave's last enemy fell: the shop opens
    Frames(60);
    EXPECT_EQ(Attacks.damages.size(), 3u);
}

TEST_F(CardTest, ACardPoppedWhileStoppedFiresNothingAndIsStillRemoved) {
    BuildBoard();
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f);
    CardController& card = Place(1, 1, warrior);
    Frames(1);
    Game->State.SetValue(GameState::Stop);
    // The reference turns empty when the card is destroyed, so it can be checked afterwards.
    Engine::Ref<CardController> watched = &card;
    // Popped on its own and not through the grid, so there was no release while the game was still
    // running.
    Engine::Forget(card.DestroyMeAsync(), "pop");
    Frames(10);
    EXPECT_TRUE(Attacks.damages.empty());
    EXPECT_FALSE(watched);
}

TEST_F(CardTest, CardsShowDamageWhileStoppedAndManaWhileStarted) {
    Game = nullptr;
    BuildBoard();
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 12.0f);
    Game->State.SetValue(GameState::Stop);
    // Placed after the stop, so the card has to read the current state when it is set up. The
    // change to Start below has to reach it without a frame being stepped.
    CardController& stopped = Place(1, 1, warrior);
    EXPECT_TRUE(stopped.InfoTextRenderer()->Owner().ActiveSelf());
    EXPECT_FALSE(stopped.ManaObject()->ActiveSelf());
    EXPECT_EQ(stopped.InfoText(), "12.0");
    // The mana text is filled in even while its object is hidden.
    EXPECT_EQ(stopped.ManaText(), "2");
    Game->State.SetValue(GameState::Start);
    EXPECT_FALSE(stopped.InfoTextRenderer()->Owner().ActiveSelf());
    EXPECT_TRUE(stopped.ManaObject()->ActiveSelf());
    EXPECT_EQ(stopped.Background()->Color(), (Engine::Color{0.2f, 0.4f, 1.0f, 1.0f}))
        << "a level 1 card wears Blue";
}

TEST_F(CardTest, ABombTakesTheFreeCardsOfItsThreeByThreeLockedCellsIncluded) {
    std::vector<Models::NodeDataModel> layout;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Locks cell (1, 0), which is next to the corner where the bomb will stand.
            layout.push_back({x == 1 && y == 0, {x, y}, {float(x), float(y), 0}});
        }
    }
    BoardOptions options;
    options.deck = {Filler};
    options.layout = layout;
    Build(std::move(options));
    ASSERT_GT(FillBoard(), 0);
    Frames(10);
    auto bomb = MakeKind(SoldierType::Bomb, "Cards/BombCard", 1.0f, 1.0f);
    // From this corner the bomb's area covers four cells of the board: its own, (1, 0), (0, 1) and
    // (1, 1). The card at (2, 2) is out of reach.
    CardController& corner = Place(0, 0, bomb);
    Engine::Ref<CardController> lockedNeighbour = CardAt(1, 0);
    Engine::Ref<CardController> free = CardAt(1, 1);
    CardController* inChain = CardAt(0, 1);
    inChain->UpOrderSprites();  // part of the chain the player is drawing
    Engine::Ref<CardController> far = CardAt(2, 2);
    Engine::Forget(Grid->PopTheCardsSpeedAsync(ListOf({&corner})), "bomb");
    Frames(30);
    EXPECT_FALSE(lockedNeighbour) << "locked cells are not spared";
    EXPECT_FALSE(free);
    EXPECT_TRUE(CardController::Exists(inChain)) << "a card of the chain being drawn is spared";
    EXPECT_FALSE(inChain->IsBusy());
    EXPECT_TRUE(far);
    // The attacks come from the fillers at (1, 0) and (1, 1). Together with the bomb's own cell
    // that leaves three cells empty.
    EXPECT_EQ(Attacks.damages.size(), 2u);
    EXPECT_EQ(CardCount(), 9 - 3) << "a bomb pop starts no fall";
}

}  // namespace
}  // namespace Quillbarrow::Tests::Board

namespace Quillbarrow::Tests::Board {
namespace {

// Nine cells in three roles: the bomb in the middle, a bonus card and a warrior for it to take at
// opposite corners, and six bonus cards for the next chain. The six add up to 3, but the bomb's
// warrior may count only the taken 0.5 and deals 10 * 1.5 = 15. If the two sums were mixed, it
// would deal 10 * 4.5 = 45.
TEST_F(CardTest, ABonusCardABombTakesRaisesTheBombsCardsButNotTheChainBeingDrawn) {
    BuildBoard();
    auto bomb = MakeKind(SoldierType::Bomb, "Cards/BombCard", 1.0f, 1.0f);
    auto bonus = MakeKind(SoldierType::Bonus, "Cards/BonusCard", 1.0f, 0.5f);
    auto warrior = MakeKind(SoldierType::HumanWarrior, "Cards/SoldierCard", 1.0f, 10.0f);
    CardController& blast = Place(1, 1, bomb);
    Place(0, 0, bonus);
    Place(2, 2, warrior);
    std::vector<CardController*> next;
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}}) {
        next.push_back(&Place(x, y, bonus));
    }
    Engine::Forget(Grid->PopTheCardsEnumAsync(ListOf({&blast})), "bomb chain");
    // One frame starts the pop but does not yet set off the bomb, so the highlights below fall
    // between release and blast.
    Frames(1);
    // While the bomb waits, the player draws the next chain; the bomb spares its cards.
    for (CardController* card : next) {
        card->UpOrderSprites();
    }
    // Kept for the last check: whatever the bomb's pop does with the shared value, it has to be
    // back at this sum afterwards.
    const float drawing = BonusCardController::BonusValue;
    ASSERT_FLOAT_EQ(drawing, 3.0f);
    Frames(60);
    ASSERT_EQ(Attacks.damages.size(), 1u);
    EXPECT_FLOAT_EQ(Attacks.damages[0], 15.0f) << "the taken bonus card's 0.5 counts";
    EXPECT_FLOAT_EQ(BonusCardController::BonusValue, drawing)
        << "nothing of the bomb's pop is left in the chain being drawn";
}

}  // namespace
}  // namespace Quillbarrow::Tests::Board
