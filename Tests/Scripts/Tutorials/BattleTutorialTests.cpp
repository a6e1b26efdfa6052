/*
 * Plays battle tutorials from start to finish in a small scene. A test builds a list of steps,
 * stops the fight so that the tutorial begins, then draws chains over grid cells or clicks shop
 * buttons. The tutorial's index and done state show the progress, while the fake grid and shop
 * show what reached the game. Tests that loop over a table call Reset before each Build, so that
 * one case does not leak into the next.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Tutorials/WaveCardMoveTutorial.h"
#include "Tests/Scripts/Tutorials/TutorialFixture.h"

namespace Quillbarrow::Tests::Tutorials {
namespace {

using Engine::Int2;

class BattleTutorialTest : public TutorialFixture {};

TEST_F(BattleTutorialTest, CardMoveTakesOnlyTheTargetsFirstOneFirst) {
    Build({CardMove({{1, 1}, {2, 2}, {3, 2}})});
    EXPECT_TRUE(_tutorial->IsCorrectScene());  // the scene is "Game"
    StopAndWait();
    ASSERT_TRUE(FingerShown());

    // The two flags are press and release: true, false starts a touch, false, false moves it, and
    // false, true lifts it.
    Touch(ScreenOf(2, 2), true, false);  // the second target, with an empty chain
    EXPECT_TRUE(Chain().empty());
    Touch(ScreenOf(1, 1), true, false);
    // A cell that is not a target is not added, yet it does not break the chain, so the next
    // target still joins.
    Touch(ScreenOf(2, 1), false, false);  // drifts off the targets
    Touch(ScreenOf(2, 2), false, false);
    EXPECT_EQ(Chain(), (std::vector<Int2>{{1, 1}, {2, 2}}));
}

// One way of drawing before the finger lifts. The list must not be empty, since its first cell is
// read without a check.
struct Release {
    const char* name;
    std::vector<Int2> drawn;
    bool completes;
};

TEST_F(BattleTutorialTest, OnlyTheExactChainReleasedCompletesTheStep) {
    const Release releases[] = {
        {"right", {{1, 1}, {2, 2}, {3, 2}}, true},
        {"one short", {{1, 1}, {2, 2}}, false},
        {"the first alone", {{1, 1}}, false},
    };
    for (const Release& release : releases) {
        SCOPED_TRACE(release.name);
        Reset();
        // The fight step behind the card step keeps the tutorial running, so completion shows as
        // index 1.
        Build({CardMove({{1, 1}, {2, 2}, {3, 2}}), Fight()});
        StopAndWait();
        Touch(ScreenOf(release.drawn[0].x, release.drawn[0].y), true, false);
        for (std::size_t i = 1; i < release.drawn.size(); ++i) {
            Touch(ScreenOf(release.drawn[i].x, release.drawn[i].y), false, false);
        }
        // This is the mana left while the chain is held, not the amount used. It must be read
        // before the release, because a wrong chain fills the mana up again.
        const float spent = _player->CurrentMana().Value();
        Touch(_services.input.Position, false, true);

        EXPECT_EQ(_tutorial->TutorialIndex(), release.completes ? 1 : 0);
        EXPECT_TRUE(Chain().empty());
        if (release.completes) {
            // Stops here on a wrong count, because the next line reads the first element.
            ASSERT_EQ(_services.grid.Popped.size(), 1u);
            EXPECT_EQ(_services.grid.Popped[0].size(), 3u);
        } else {
            EXPECT_TRUE(_services.grid.Popped.empty());
            EXPECT_LT(spent, 10.0f);
            EXPECT_FLOAT_EQ(_player->CurrentMana().Value(), 10.0f);  // refilled for another try
        }
    }
}

TEST_F(BattleTutorialTest, TheRightCellsInAnotherOrderAreWrong) {
    Build({CardMove({{1, 1}, {2, 2}})});
    StopAndWait();
    // The first target must come first, so the reversed chain cannot even begin.
    DrawAndRelease({{2, 2}, {1, 1}});
    EXPECT_FALSE(_tutorial->IsDone());
    DrawAndRelease({{1, 1}, {2, 2}});
    EXPECT_TRUE(_tutorial->IsDone());
}

TEST_F(BattleTutorialTest, InputGoesBackToThePlayerWhenTheLastStepCompletes) {
    Build({CardMove({{1, 1}, {2, 2}})});
    StopAndWait();
    // These two cells are neighbours but not targets, so the chain would pop if the player's own
    // input were running.
    DrawAndRelease({{0, 0}, {1, 0}});  // the player controller's own loop is off
    EXPECT_TRUE(_services.grid.Popped.empty());
    DrawAndRelease({{1, 1}, {2, 2}});
    ASSERT_TRUE(_tutorial->IsDone());
    _services.grid.Finished = 1;
    Frames(1);

    DrawAndRelease({{0, 0}, {1, 0}});
    // One chain was popped by the tutorial step and one by the player afterwards.
    EXPECT_EQ(_services.grid.Popped.size(), 2u);
    EXPECT_FALSE(FingerShown());
}

TEST_F(BattleTutorialTest, TheFingerLoopsOverTheTargetsOnItsTimetable) {
    Build({CardMove({{1, 1}, {2, 2}, {3, 2}})});
    StopAndWait();
    struct Sample {
        double time;
        bool first;  // which sprite
        Engine::Float3 tip;
    };
    std::vector<Sample> samples;
    // 200 frames are about 3.3 seconds, enough for two presses of a loop lasting 1.34 seconds.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        const Engine::Float3 at = _finger->GetTransform().Position();
        // The fingertip is taken as half a unit below the object's position.
        samples.push_back({Rt().GetTime().TimeSinceStart(),
                           _fingerRenderer->Sprite() == _finger1,
                           {at.x, at.y - 0.5f, 0.0f}});
    }
    // The presses: the moments the finger turns to its second sprite.
    std::vector<std::size_t> presses;
    // Starts at 1 because each sample is compared with the one before it.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1].first && !samples[i].first) {
            presses.push_back(i);
        }
    }
    const double loop = Quillbarrow::Tutorials::WaveCardMoveTutorial::LoopSeconds(3);
    // For three targets the loop lasts 1.34 s. The press comes at 0.5 s, the first move starts at
    // 0.76 s, the second cell is reached at 1.01 s and the third at 1.26 s.
    EXPECT_NEAR(loop, 0.59 + 0.75, 1e-5);
    ASSERT_GE(presses.size(), 2u);
    const double frame = 1.0 / 60.0;
    // Samples exist only at whole frames, so both presses may be seen a little late; a frame and a
    // half, 0.025 s, covers that.
    EXPECT_NEAR(samples[presses[1]].time - samples[presses[0]].time, loop, frame * 1.5);
    // Gives the first sample at or after the time, or the last sample when the time lies beyond
    // the recording.
    const auto tipAt = [&](double time) {
        for (const Sample& sample : samples) {
            if (sample.time >= time) {
                return sample.tip;
            }
        }
        return samples.back().tip;
    };
    const auto near = [](Engine::Float3 a, Engine::Float3 b) {
        return std::abs(a.x - b.x) < 0.1f && std::abs(a.y - b.y) < 0.1f;
    };
    const double t0 = samples[presses[0]].time;  // half a second into a loop
    EXPECT_TRUE(near(tipAt(t0 - 0.2), WorldOf(1, 1)));
    EXPECT_TRUE(near(tipAt(t0 + 0.26 + 0.25), WorldOf(2, 2)));
    // 0.49 is just short of the second move's end at 0.50, before the finger can leave the last
    // cell.
    EXPECT_TRUE(near(tipAt(t0 + 0.26 + 0.49), WorldOf(3, 2)));
    // Halfway through a move the finger is between its cells.
    const Engine::Float3 midway = tipAt(t0 + 0.26 + 0.125);
    EXPECT_NEAR(midway.x, (WorldOf(1, 1).x + WorldOf(2, 2).x) * 0.5f, 0.1f);
    EXPECT_TRUE(near(tipAt(t0 + loop - 0.2), WorldOf(1, 1)));  // the next loop starts over
}

TEST_F(BattleTutorialTest, ShopStepsLeadToTheirButtonAndTheFightStepTurnsTheShopOn) {
    Build({Archer(), Fight()});
    StopAndWait();
    EXPECT_TRUE(_services.shop.Interactable(FakeShop::Archer));
    for (const auto slot : {FakeShop::Fight, FakeShop::Warrior, FakeShop::Gem}) {
        EXPECT_FALSE(_services.shop.Interactable(slot)) << slot;
        // A click on a disabled button is refused, and Click reports that by returning false.
        EXPECT_FALSE(Click(slot));
    }
    ASSERT_TRUE(Click(FakeShop::Archer));
    // The tutorial listens beside the button's own listener and does not replace it.
    EXPECT_EQ(_services.shop.Buttons[FakeShop::Archer]->Clicks, 1);  // the purchase ran too
    EXPECT_FALSE(_services.shop.Interactable(FakeShop::Archer));
    EXPECT_EQ(_tutorial->TutorialIndex(), 1);
    EXPECT_TRUE(_services.shop.Interactable(FakeShop::Fight));

    ASSERT_TRUE(Click(FakeShop::Fight));
    EXPECT_TRUE(_tutorial->IsDone());
    for (int slot = 0; slot < FakeShop::SlotCount; ++slot) {
        EXPECT_TRUE(_services.shop.Interactable(static_cast<FakeShop::Slot>(slot))) << slot;
    }
    // Done steps hold no handler: each button is left with its own listener only.
    for (const auto slot : {FakeShop::Archer, FakeShop::Fight}) {
        // A handler left behind by a finished step would make this 2.
        EXPECT_EQ(_services.shop.Buttons[slot]->GetButton()->OnClick().ListenerCount(), 1u);
    }
}

TEST_F(BattleTutorialTest, AButtonStepsFingerBlinksEverySecondWhileShown) {
    Build({Archer()});
    StopAndWait();
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(_fingerRenderer->Sprite(), _finger2);
    // The blink is due at frame 60. Checking at frames 58, 61 and 121 leaves a small margin on
    // either side of it.
    Frames(58);
    EXPECT_EQ(_fingerRenderer->Sprite(), _finger2);
    Frames(3);
    EXPECT_EQ(_fingerRenderer->Sprite(), _finger1);
    Frames(60);
    EXPECT_EQ(_fingerRenderer->Sprite(), _finger2);

    _finger->SetActive(false);
    // Three seconds would be three blinks, an odd number, so a blink that kept running would end
    // on the first sprite and fail the check.
    Frames(180);
    EXPECT_EQ(_fingerRenderer->Sprite(), _finger2);
}

TEST_F(BattleTutorialTest, ARunningTutorialIsLeftAloneAtTheNextStop) {
    // Two steps share the archer button, so the test also shows that one click completes only one
    // of them.
    Build({Archer(), Archer(), Fight()});
    StopAndWait();
    ASSERT_TRUE(Click(FakeShop::Archer));
    ASSERT_EQ(_tutorial->TutorialIndex(), 1);
    // The settings' pause and back.
    _services.game.State.SetValue(GameState::Pause);
    StopAndWait();
    // Starting over would show as index 0, and adding the steps again as a count of 6.
    EXPECT_EQ(_tutorial->StepCount(), 3u);
    EXPECT_EQ(_tutorial->TutorialIndex(), 1);
    ASSERT_TRUE(Click(FakeShop::Archer));
    EXPECT_EQ(_tutorial->TutorialIndex(), 2);
    ASSERT_TRUE(Click(FakeShop::Fight));
    EXPECT_TRUE(_tutorial->IsDone());
}

TEST_F(BattleTutorialTest, APurchaseDuringACardMoveDoesNotSkipAhead) {
    Build({CardMove({{1, 1}, {2, 2}}), Archer(), Fight()});
    StopAndWait();
    // The tutorial leaves the upgrade buttons on while the chain is drawn.
    ASSERT_TRUE(Click(FakeShop::Archer));
    // The click reached the shop, but the card step is still current, so the archer step is not
    // counted as done in advance.
    EXPECT_EQ(_tutorial->TutorialIndex(), 0);
    DrawAndRelease({{1, 1}, {2, 2}});
    ASSERT_EQ(_tutorial->TutorialIndex(), 1);
    // The archer step is current and still waits for its own click.
    EXPECT_TRUE(FingerShown());
    ASSERT_TRUE(Click(FakeShop::Archer));
    EXPECT_EQ(_tutorial->TutorialIndex(), 2);
    ASSERT_TRUE(Click(FakeShop::Fight));
    EXPECT_TRUE(_tutorial->IsDone());
}

TEST_F(BattleTutorialTest, ATutorialWithoutAFightStepLeavesTheShopOn) {
    Build({Archer()});
    StopAndWait();
    ASSERT_TRUE(Click(FakeShop::Archer));
    ASSERT_TRUE(_tutorial->IsDone());
    for (int slot = 0; slot < FakeShop::SlotCount; ++slot) {
        EXPECT_TRUE(_services.shop.Interactable(static_cast<FakeShop::Slot>(slot))) << slot;
    }
}

// A faulty step list with part of the warning it should cause and the number of steps that
// survive.
struct BadList {
    const char* name;
    std::vector<WaveInfoModel> steps;
    int startIndex;
    const char* warning;
    std::size_t steps_kept;
};

// In the rows with a bad card step only that step is dropped and the fight step stays, which
// leaves 1. The last row has two good steps and only a wrong start index, so both are kept.
TEST_F(BattleTutorialTest, BadStepListsAreReportedAndNeverLockTheGame) {
    const BadList lists[] = {
        {"no steps", {}, 0, "has no step it can run", 0},
        {"no flag set", {WaveInfoModel{}}, 0, "has no step it can run", 0},
        {"empty targets", {CardMove({}), Fight()}, 0, "GridIndexs is empty", 1},
        {"off the board", {CardMove({{4, 4}, {5, 5}}), Fight()}, 0, "not a cell of the board", 1},
        {"not neighbours", {CardMove({{0, 0}, {2, 0}}), Fight()}, 0, "no neighbour", 1},
        {"a cell twice", {CardMove({{0, 0}, {1, 0}, {0, 0}}), Fight()}, 0, "repeats", 1},
        {"later start", {Archer(), Fight()}, 1, "starts at its first step", 2},
    };
    for (const BadList& list : lists) {
        SCOPED_TRACE(list.name);
        Reset();
        Build(list.steps, Key, list.startIndex);
        StopAndWait();
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, list.warning));
        EXPECT_EQ(_tutorial->StepCount(), list.steps_kept);
        // Every kept step is a button step here: click through them.
        for (int i = 0; i < 3 && !_tutorial->IsDone(); ++i) {
            // Clicks on a button whose turn has not come are refused. With archer then fight, the
            // first round completes archer and the second completes fight. The limit of three
            // rounds makes a locked tutorial fail instead of looping forever.
            Click(FakeShop::Fight);
            Click(FakeShop::Archer);
        }
        EXPECT_TRUE(_tutorial->IsDone());
        DrawAndRelease({{0, 0}, {1, 0}});  // the board is the player's again
        EXPECT_EQ(_services.grid.Popped.size(), 1u);
    }
}

TEST_F(BattleTutorialTest, TheFingerPointsAtItsShopButtonAtEveryWindowSize) {
    const Engine::Int2 sizes[] = {{540, 960}, {1080, 1920}, {720, 1280}, {600, 800}, {1440, 2560}};
    for (const Engine::Int2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Reset();
        // The size is set before Build so that the scene is laid out for it from the start.
        Rt().GetScreen().SetSize(size.x, size.y);
        Build({Archer(), Fight()});
        // The shop slides in from below the screen while the tutorial waits.
        _panel->SetAnchoredPosition({0.0f, -300.0f});
        // The state is set directly, without StopAndWait, because the panel has to move during the
        // waiting frames.
        _services.game.State.SetValue(GameState::Stop);
        for (int frame = 0; frame < 90; ++frame) {
            // Rises 5 units a frame from -300 and reaches 0 at frame 60; min then holds it there
            // for the remaining frames.
            const float y = std::min(0.0f, -300.0f + 5.0f * static_cast<float>(frame));
            _panel->SetAnchoredPosition({0.0f, y});
            Frames(1);
        }
        ASSERT_TRUE(FingerShown());
        const auto* archer =
            _services.shop.Buttons[FakeShop::Archer]->GetComponent<Engine::RectTransform>();
        EXPECT_TRUE(archer->ContainsScreenPoint(FingerTipOnScreen()));
        ASSERT_TRUE(Click(FakeShop::Archer));
        // Gives the finger a frame to move to the button of the next step.
        Frames(1);
        const auto* fight =
            _services.shop.Buttons[FakeShop::Fight]->GetComponent<Engine::RectTransform>();
        EXPECT_TRUE(fight->ContainsScreenPoint(FingerTipOnScreen()));
    }
}

TEST_F(BattleTutorialTest, TheSceneEndingMidStepLeavesNothingBehind) {
    Build({CardMove({{1, 1}, {2, 2}}), Archer()});
    StopAndWait();
    // Lets the finger loop get under way, so the scene is unloaded in the middle of it.
    Frames(10);
    Rt().Scenes().UnloadAll();
    // Two seconds give a leftover loop or handler time to run against destroyed objects.
    Frames(120);  // the finger loop and the handlers died with the tutorial
    // There is no value to compare: the test passes by getting here without a crash.
    SUCCEED();
}

}  // namespace
}  // namespace Quillbarrow::Tests::Tutorials
