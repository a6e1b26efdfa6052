/*
 * Checks the shop by setting game state and coins on the fakes, clicking buttons and advancing
 * frames, then reading positions, prices, levels and balances. A coin change locks the buttons
 * that watch the balance and starts a 1000 ms check, after which a button opens if its price can
 * be paid; this is why tests wait between giving coins and clicking. Some tests switch a locked
 * button on by hand, so that the click reaches the purchase rules themselves. The last suite
 * repeats the panel's slide at several screen sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Ui/UiModule.h"
#include "Tests/Scripts/Shop/ShopFixture.h"

namespace Quillbarrow::Tests::Shop {
namespace {

using Lines = std::vector<std::string>;
using Abstracts::Uis::BaseShopButton;

// Stop opens the shop and Start closes it. The order of the two player calls is part of the check:
// opening moves first and then turns touch off, closing turns touch on before it moves back to 0.
TEST_F(ShopFixture, ThePanelSlidesInAtStopAndOutAtStartAndStaysPutAfterAPause) {
    Build();
    _services.game.State.SetValue(GameState::Stop);
    EXPECT_EQ(_services.player.Calls, (Lines{"move -7", "touch off"}));
    // Frames run at 60 per second, so 500 ms is 30 frames and catches the panel on its way. The
    // further 600 ms brings the total to 1100 ms, past the end of the slide.
    Milliseconds(500);
    EXPECT_GT(_panel->AnchoredPosition().y, Closed.y);
    EXPECT_LT(_panel->AnchoredPosition().y, Open.y);
    Milliseconds(600);
    EXPECT_FLOAT_EQ(_panel->AnchoredPosition().y, Open.y);
    // Emptied so that a call repeated by the return from Pause would show.
    _services.player.Calls.clear();

    _services.game.State.SetValue(GameState::Pause);  // the settings panel over the shop
    _services.game.State.SetValue(GameState::Stop);   // and closed again
    EXPECT_TRUE(_services.player.Calls.empty());
    EXPECT_TRUE(_shop->IsOpen());

    _services.game.State.SetValue(GameState::Start);
    EXPECT_EQ(_services.player.Calls, (Lines{"touch on", "move 0"}));
    Milliseconds(1100);
    EXPECT_FLOAT_EQ(_panel->AnchoredPosition().y, Closed.y);
}

TEST_F(ShopFixture, ThePanelTakesTheScreensWidthWithinItsBounds) {
    Build();
    EXPECT_FLOAT_EQ(_panel->SizeDelta().x, 500.0f);  // 540 pixels, lowered to the maximum
    EXPECT_FLOAT_EQ(_panel->SizeDelta().y, 500.0f);
}

// One walk through a button's prices. name also becomes part of the test's name, so it must be
// unique in the suite and use characters that gtest allows there. startLevel counts from 1 and
// affects the warrior alone.
struct Prices {
    std::string name;
    int button;  // 0 more mana, 1 mana speed, 2 ring, 3 warrior
    int startLevel;
    Lines texts;  // before any purchase, then after each
};

class ShopPriceTest : public ShopFixture, public ::testing::WithParamInterface<Prices> {
protected:
    // Usable after Build, which fills _buttons. The common base type lets one test body read and
    // click the four kinds.
    BaseShopButton* Button() const {
        switch (GetParam().button) {
            case 0:
                return _buttons.MoreMana;
            case 1:
                return _buttons.ManaSpeed;
            case 2:
                return _buttons.ExtraNode;
            default:
                return _buttons.Warrior;
        }
    }
};

// With 10000 coins no price in the table is out of reach, so the level limit is what ends the
// walk. texts holds one entry more than there are clicks.
TEST_P(ShopPriceTest, ShowTheNextLevelsPriceUpToMax) {
    const Prices& prices = GetParam();
    // The model starts at level 1, so a startLevel of 3 gives two raises, for i = 1 and 2. They
    // come before Build, so the first price shown already belongs to level 4.
    for (int i = 1; i < prices.startLevel; ++i) {
        _warrior->IncreaseLevel();
    }
    Build();
    _services.wallet.Coins.SetValue(10000);
    Lines texts{PriceOf(Button())};
    for (std::size_t i = 1; i < prices.texts.size(); ++i) {
        // The coins just given or just spent have locked the button for 1000 ms.
        Milliseconds(1000);
        ASSERT_TRUE(Clickable(Button()) || PriceOf(Button()) == "MAX") << i;
        Button()->GetButton()->Click();
        Frames(2);  // the ring's unlock takes a frame
        texts.push_back(PriceOf(Button()));
    }
    EXPECT_EQ(texts, prices.texts);  // the last after a click on "MAX"
    EXPECT_FALSE(Clickable(Button()));
}

// The mana button shows 30, then 60 after the first click, "MAX" after the second, and still "MAX"
// after a third that buys nothing. For the warrior, 70 leads from level 3 to 4 and 110 from 4 to
// 5.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ShopPriceTest,
    ::testing::Values(Prices{"MoreMana", 0, 1, {"30", "60", "MAX", "MAX"}},
                      Prices{"ManaSpeed", 1, 1, {"20", "40", "MAX", "MAX"}},
                      Prices{"RingInsetOneFirst", 2, 1, {"60", "120", "MAX", "MAX"}},
                      Prices{"WarriorFromLevelThree", 3, 3, {"70", "110", "MAX", "MAX"}}),
    [](const ::testing::TestParamInfo<Prices>& priceInfo) { return priceInfo.param.name; });

// Three raises bring the warrior from level 1 to 4. Buying level 5 costs 110, which leaves 115 -
// 110 = 5 coins.
TEST_F(ShopFixture, AWarriorAtLevelFourCostsItsRedModelAndTurnsItsCardsRed) {
    for (int i = 1; i < 4; ++i) {
        _warrior->IncreaseLevel();
    }
    Build();
    // Kept in a local for the whole test, because otherCard is given just a raw pointer into it.
    auto other = Chain::KindCosting(1);
    auto& scene = *Rt().Scenes().ActiveScene();
    auto& warriorCard = scene.CreateObject("Card").AddComponent<Chain::FakeCard>();
    warriorCard.Kind = _warrior.get();
    auto& otherCard = scene.CreateObject("Card").AddComponent<Chain::FakeCard>();
    otherCard.Kind = other.get();
    _services.cards.Cards = {&warriorCard, &otherCard};
    _services.wallet.Coins.SetValue(115);
    Frames(1);
    EXPECT_EQ(PriceOf(_buttons.Warrior), "110");
    Milliseconds(1000);
    _buttons.Warrior->GetButton()->Click();
    EXPECT_EQ(_warrior->Level(), 5);
    EXPECT_EQ(_services.wallet.Coins.Value(), 5);
    EXPECT_EQ(PriceOf(_buttons.Warrior), "MAX");
    // The card service lists both cards, so the difference in Merged shows that cards are picked
    // by their kind.
    EXPECT_EQ(warriorCard.Merged, 1);
    EXPECT_EQ(otherCard.Merged, 0);
}

// At 60 frames per second the 1000 ms are 60 frames, so the button is still shut after 59 and
// opens on the 60th. Fight has no price to check and stays clickable throughout.
TEST_F(ShopFixture, EveryCoinChangeLocksTheWatchingButtonsFor1000Ms) {
    Build();
    _services.wallet.Coins.SetValue(50);  // mana 30, speed 20, ring 60
    EXPECT_FALSE(Clickable(_buttons.MoreMana));
    Frames(59);
    EXPECT_FALSE(Clickable(_buttons.MoreMana));
    Frames(1);
    EXPECT_TRUE(Clickable(_buttons.MoreMana));
    EXPECT_TRUE(Clickable(_buttons.ManaSpeed));
    EXPECT_FALSE(Clickable(_buttons.ExtraNode));  // 60 is more than 50
    EXPECT_TRUE(Clickable(_buttons.Fight));

    // Going from 50 to 51 makes no difference to what can be paid, yet the lock starts again.
    _services.wallet.Coins.SetValue(51);  // a change of any size
    EXPECT_FALSE(Clickable(_buttons.MoreMana));
    EXPECT_FALSE(Clickable(_buttons.ManaSpeed));
    EXPECT_TRUE(Clickable(_buttons.Fight));
    Milliseconds(1000);
    EXPECT_TRUE(Clickable(_buttons.MoreMana));
}

// Each button has its own reason to refuse: 20 coins are short of 30, the speed table ends at
// entry 0 although the player could still upgrade, and the ring table is empty.
TEST_F(ShopFixture, ClickingWithoutEnoughCoinsOrAtMaxPlaysTheClickAndBuysNothing) {
    Build({0, 30}, {0}, {});  // one mana purchase, no speed to buy, no ring prices
    _services.wallet.Coins.SetValue(20);
    Milliseconds(1000);
    // Switched on by hand, since the finished check has left the button locked and the click is
    // meant to reach the purchase code.
    _buttons.MoreMana->GetButton()->SetInteractable(true);
    _buttons.MoreMana->GetButton()->Click();
    EXPECT_EQ(_services.player.Level, 0);
    EXPECT_EQ(_services.wallet.Coins.Value(), 20);

    EXPECT_EQ(PriceOf(_buttons.ManaSpeed), "MAX");
    _buttons.ManaSpeed->GetButton()->SetInteractable(true);  // as the tutorial may
    _buttons.ManaSpeed->GetButton()->Click();
    EXPECT_EQ(_services.player.SpeedLevel, 0);

    EXPECT_EQ(PriceOf(_buttons.ExtraNode), "MAX");  // a table with no price for the ring
    _buttons.ExtraNode->GetButton()->SetInteractable(true);
    _buttons.ExtraNode->GetButton()->Click();
    EXPECT_EQ(_services.grid.Bought, 0);
    EXPECT_EQ(_services.wallet.Coins.Value(), 20);
    EXPECT_EQ(_services.sound.Count(Enums::SoundName::ButtonClick), 3);
    EXPECT_TRUE(Logs().Contains("_prices has no entry 1"));
}

// Payment happens at the click, 500 - 60 = 440, but the unlock ends a frame later. In between the
// button must ignore clicks even when forced on, or the ring would be paid twice.
TEST_F(ShopFixture, ARingIsPaidOnceAtTheClickAndTheButtonWaitsForTheUnlock) {
    Build();
    _services.wallet.Coins.SetValue(500);
    Milliseconds(1000);
    _buttons.ExtraNode->GetButton()->Click();
    EXPECT_EQ(_services.wallet.Coins.Value(), 440);
    EXPECT_EQ(_services.grid.Bought, 1);
    EXPECT_FALSE(Clickable(_buttons.ExtraNode));
    _buttons.ExtraNode->GetButton()->SetInteractable(true);  // a second click before the unlock
    _buttons.ExtraNode->GetButton()->Click();
    EXPECT_EQ(_services.wallet.Coins.Value(), 440);
    EXPECT_EQ(_services.grid.Bought, 1);

    Frames(1);  // the unlock ends
    // The index picks the price: entry 0 of the default ring table is 120.
    EXPECT_EQ(_services.grid.NodeBuyingIndex(), 0);
    EXPECT_EQ(PriceOf(_buttons.ExtraNode), "120");
    EXPECT_FALSE(Clickable(_buttons.ExtraNode));
    // No coins have moved since the click, so the end of the unlock must itself start this check.
    // The second ring then leaves 440 - 120 = 320.
    Milliseconds(1000);  // checked again without a coin change
    EXPECT_TRUE(Clickable(_buttons.ExtraNode));
    _buttons.ExtraNode->GetButton()->Click();
    Frames(1);
    EXPECT_EQ(_services.wallet.Coins.Value(), 320);
    EXPECT_EQ(PriceOf(_buttons.ExtraNode), "MAX");
}

// Tries two ways in which a disabled button could open again: a check already running when
// DisableAllButtons is called, and a coin change made afterwards.
TEST_F(ShopFixture, DisabledButtonsStayLockedAndEnableAllWatchesAgain) {
    Build();
    _services.wallet.Coins.SetValue(100);  // a check under way
    _shop->DisableAllButtons();
    Milliseconds(1000);
    _services.wallet.Coins.SetValue(90);
    Milliseconds(1000);
    // The buttons have different types; the casts give the list the single type it needs for
    // deduction.
    for (auto* button : {static_cast<Abstracts::Uis::BaseButton*>(_buttons.Fight),
                         static_cast<Abstracts::Uis::BaseButton*>(_buttons.MoreMana),
                         static_cast<Abstracts::Uis::BaseButton*>(_buttons.ExtraNode)}) {
        EXPECT_FALSE(Clickable(button)) << button->Owner().Name();
    }

    // Fight opens at once, while the priced buttons go through a new check against 90 coins,
    // enough for the 30 and the 60.
    _shop->EnableAllButtons();
    EXPECT_TRUE(Clickable(_buttons.Fight));
    EXPECT_FALSE(Clickable(_buttons.MoreMana));  // until its check ends
    EXPECT_FALSE(Clickable(_buttons.Archer));    // a kind with no model: "MAX"
    Milliseconds(1000);
    EXPECT_TRUE(Clickable(_buttons.MoreMana));
    EXPECT_TRUE(Clickable(_buttons.ExtraNode));
    EXPECT_FALSE(Clickable(_buttons.Archer));
}

// 100 coins would pay the price of 30, so a check that outlived its component would open the
// widget after 1000 ms and be seen in the last line.
TEST_F(ShopFixture, ACoinCheckDiesWithItsButton) {
    Build();
    _services.wallet.Coins.SetValue(100);
    _buttons.MoreMana->Destroy();  // the widget stays
    // Gives the engine a frame to carry out the destruction. _buttons.MoreMana must not be used
    // after this, so the widget is looked up by its object's name below.
    Frames(1);
    Milliseconds(1000);
    EXPECT_FALSE(_buttons.Fight->Owner().GetScene().FindFirst<Uis::MoreManaButton>());
    Engine::Button* widget = nullptr;
    for (std::size_t i = 0; i < _panel->Owner().ChildCount(); ++i) {
        if (_panel->Owner().Child(i).Name() == "MoreMana") {
            widget = _panel->Owner().Child(i).GetComponent<Engine::Button>();
        }
    }
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->Interactable());
}

TEST_F(ShopFixture, TheFightButtonStartsTheNextWave) {
    Build();
    _services.game.State.SetValue(GameState::Stop);
    _buttons.Fight->GetButton()->Click();
    EXPECT_EQ(_services.game.State.Value(), GameState::Start);
    EXPECT_EQ(_services.sound.Count(Enums::SoundName::ButtonClick), 1);
}

}  // namespace
}  // namespace Quillbarrow::Tests::Shop

namespace Quillbarrow::Tests::Shop {
namespace {

// The parameter is the screen's width and height in pixels.
class ShopScreenTest : public ShopFixture, public ::testing::WithParamInterface<Engine::Int2> {};

TEST_P(ShopScreenTest, ThePanelLandsOnTheBottomEdgeAndLeavesTheScreenAtEverySize) {
    const Engine::Int2 size = GetParam();
    // Set before Build, so that the shop takes its width from this size and not from the default
    // screen.
    Rt().GetScreen().SetSize(size.x, size.y);
    Rt().EmplaceModule<Engine::UiModule>();  // fits the canvas to the screen each frame
    Build();
    Frames(2);
    // Corner 0 is the bottom left, 1 the top left and 2 the top right. A top edge below 0 means
    // that no part of the panel is on the screen.
    EXPECT_LT(_panel->WorldCorners()[1].y, 0.0f);  // closed: its top below the screen
    _services.game.State.SetValue(GameState::Stop);
    Milliseconds(1100);
    const auto corners = _panel->WorldCorners();
    EXPECT_NEAR(corners[0].y, Open.y, 0.5f);                                 // on the bottom edge
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, size.x * 0.5f, 0.5f);  // centred
    // Held between 300 and 500: a width of 320 stays 320, while 540, 720 and 1080 become 500.
    EXPECT_NEAR(corners[2].x - corners[0].x, std::clamp(static_cast<float>(size.x), 300.0f, 500.0f),
                0.5f);
    _services.game.State.SetValue(GameState::Start);
    Milliseconds(1100);
    EXPECT_LT(_panel->WorldCorners()[1].y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreenTest,
                         ::testing::Values(Engine::Int2{540, 960}, Engine::Int2{720, 1280},
                                           Engine::Int2{1080, 2340}, Engine::Int2{320, 568}));

}  // namespace
}  // namespace Quillbarrow::Tests::Shop
