/*
 * Loads the battle scene in the headless game and judges it by its pixels and by the animation of
 * its cards. One test compares a frame with a stored picture, one draws the frames of a scripted
 * fight with two renderers and demands equal results, and one checks the clips of the cards and
 * the changing sprite of the hero. All three wait for the board to hold 49 cards, as counted by
 * the fixture. The two that compare pixels also seed the random source before the scene loads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Backends/Sdl/SdlSurface.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Controllers/DamageableCardController.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/CardManager.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/GameFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

// The battle scene as the headless app assembles it, drawn by SDL's software renderer.
class BoardEndToEndTest : public GameFixture {
protected:
    // A player who has finished the battle tutorials: nothing leads or takes the input.
    BoardEndToEndTest() { MarkBattleTutorialsDone(Rt().GetModule<Engine::Preferences>()); }
    // Looked up afresh on each call, so no pointer is kept across a scene load. It is null while
    // the active scene holds no grid manager, which is why the tests assert it before counting
    // cards.
    Managers::GridManager* Grid() {
        return Rt().Scenes().ActiveScene()->FindFirst<Managers::GridManager>();
    }
    // Counts the nodes that exist and hold something; a null entry is passed over before IsEmpty
    // is asked. Grid() must not be null here.
    [[nodiscard]] int Cards() {
        int count = 0;
        const auto& nodes = Grid()->RuntimeNodes();
        for (int x = 0; x < nodes.Columns(); ++x) {
            for (int y = 0; y < nodes.Rows(); ++y) {
                count += nodes.At(x, y) && !nodes.At(x, y)->IsEmpty() ? 1 : 0;
            }
        }
        return count;
    }
};

// How far two frames of the same size are apart: the share of pixels whose colour differs by
// more than a step in any channel.
double DifferingShare(SDL_Surface& a, SDL_Surface& b, int step = 24) {
    // Frames of different sizes cannot be matched pixel by pixel, so they get the largest possible
    // share, which fails the callers' checks.
    if (a.w != b.w || a.h != b.h) {
        return 1.0;
    }
    long differing = 0;
    for (int y = 0; y < a.h; ++y) {
        // Rows are found by the pitch, which counts bytes and may exceed the width because SDL can
        // pad a row. Reading four bytes per pixel requires both surfaces to be in a 32-bit format.
        const auto* rowA = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rowB = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            // Shifts 0, 8 and 16 read the three low bytes, which are the colours of an ARGB pixel;
            // the top byte, alpha, is ignored. With a step of 24, values 100 and 124 count as
            // equal and 100 and 125 as different. Leaving the loop at the first difference counts
            // a pixel once at most.
            for (int shift = 0; shift < 24; shift += 8) {
                const int ca = static_cast<int>((rowA[x] >> shift) & 0xFF);
                const int cb = static_cast<int>((rowB[x] >> shift) & 0xFF);
                if (std::abs(ca - cb) > step) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.w) * a.h);
}

TEST_F(BoardEndToEndTest, TheBattleBoardFillsAndIsDrawnAsTheReferenceShowsIt) {
    // Seeded before the scene loads, so that the board is dealt the same cards on each run. A
    // change in how many random numbers are drawn beforehand can change the picture and call for a
    // new reference.
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    Rt().Scenes().LoadSceneAsync("Game");
    Frames(1);
    ASSERT_NE(Grid(), nullptr);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    ASSERT_TRUE(Rt().RunUntil([&] { return Cards() == 49; }, 900));
    // The shop opens over the board before the first wave: the fight starts and it slides away.
    auto* game = Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
    ASSERT_TRUE(
        Rt().RunUntil([&] { return game->GameState().Value() == Enums::GameState::Stop; }, 300));
    game->GameState().SetValue(Enums::GameState::Start);
    Frames(70);  // the panel's 1 s slide
    const std::filesystem::path shot = DataDirectory() / "board.png";
    std::string error;
    ASSERT_TRUE(Screen().SavePng(shot, error)) << error;
    const std::filesystem::path reference =
        std::filesystem::path(QB_SOURCE_CONTENT_DIR).parent_path() / "Tests" / "EndToEnd" /
        "References" / "BattleBoard.png";
    Engine::SdlSurfacePtr expected = Engine::SdlSurface::LoadArgb(reference);
    // The frame is read back from its file, so both pictures come through the same loader in the
    // same pixel format.
    Engine::SdlSurfacePtr drawn = Engine::SdlSurface::LoadArgb(shot);
    ASSERT_TRUE(expected) << "no reference image at " << reference;
    ASSERT_TRUE(drawn);
    // The limit is strict: of the 518400 pixels in a 540 by 960 frame, at most 5183 may differ.
    EXPECT_LT(DifferingShare(*expected, *drawn), 0.01)
        << "the board no longer looks like " << reference << "; this frame is " << shot;
}

// Every frame of a fight, from the board filling on through chains drawn, cards falling and
// enemies walking, drawn by two fresh software renderers from the game's own draw lists: one
// leaving out the copies nothing of which would show, one drawing every copy.
TEST_F(BoardEndToEndTest, CopiesLeftOutOfTheBattleFramesNeverChangeAPixel) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    const Engine::Int2 size{Screen().Surface().w, Screen().Surface().h};
    Engine::SdlOffscreenRenderer leaving(size);
    Engine::SdlOffscreenRenderer everything(size);
    // This is the only setting in which the two renderers differ, so a differing pixel points to a
    // copy that was wrongly left out.
    everything.Drawer().LeaveOutHidden(false);
    auto& render = Rt().GetModule<Engine::RenderModule>();
    int framesDiffering = 0;
    int leftOut = 0;
    // Draws the latest frame with both renderers and adds to the two tallies. A step of 0 counts
    // even a difference of one level in one channel, and a single such pixel marks the whole
    // frame.
    const auto compare = [&] {
        leaving.Draw(render.LastFrame(), render.Sprites());
        everything.Draw(render.LastFrame(), render.Sprites());
        framesDiffering += DifferingShare(leaving.Surface(), everything.Surface(), 0) > 0.0 ? 1 : 0;
        leftOut += leaving.Drawer().HiddenCount();
    };
    // Advances one frame at a time, because running them all in one call would leave the frames in
    // between uncompared.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            compare();
        }
    };
    Rt().Scenes().LoadSceneAsync("Game");
    frames(1);
    ASSERT_NE(Grid(), nullptr);
    // A loop of its own in place of RunUntil, so that the frames in which the board fills are
    // compared as well. It ends at 49 cards or after 900 frames.
    for (int i = 0; i < 900 && Cards() < 49; ++i) {
        frames(1);
    }
    auto* game = Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
    auto* player = Rt().Scenes().ActiveScene()->FindFirst<Controllers::PlayerController>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(player, nullptr);
    game->GameState().SetValue(Enums::GameState::Start);
    ScriptedPlayer chooser(ScriptedPlayer::Strategy::Greedy, 5);
    for (int round = 0; round < 3; ++round) {
        frames(120);  // mana comes back; cards fall and settle
        const auto chain = chooser.NextChain(*Grid(), player->CurrentMana().Value());
        // Plays the chain as one drag: press on the first card, move over the others, release on
        // the last. A chain of three makes one press, two moves and one release, with four
        // comparisons. An empty chain skips the loop, and the round then only lets time pass.
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto* node = Grid()->NodeAt(chain[i].x, chain[i].y);
            const Engine::Float2 at = ScreenPointOfWorld(node->Transform().Position());
            i == 0 ? PressAt(at) : MoveTo(at);
            compare();
            if (i + 1 == chain.size()) {
                ReleaseAt(at);
                compare();
            }
        }
    }
    EXPECT_EQ(framesDiffering, 0);
    // Equal pictures would prove nothing if no copy had been left out, so at least one must have
    // been.
    EXPECT_GT(leftOut, 0);
}

TEST_F(BoardEndToEndTest, SoldierAndHeroCardsPlayTheirKindsAnimations) {
    Rt().Scenes().LoadSceneAsync("Game");
    Frames(1);
    ASSERT_NE(Grid(), nullptr);
    ASSERT_TRUE(Rt().RunUntil([&] { return Cards() == 49; }, 900));
    Frames(2);
    int soldiers = 0;
    for (auto* card :
         Rt().Scenes().ActiveScene()->FindAll<Controllers::DamageableCardController>()) {
        ASSERT_NE(card->Animator(), nullptr);
        ASSERT_NE(card->Animator()->CurrentClip(), nullptr) << card->Owner().Name();
        // The expected name is built from the card's own soldier type, so a card that plays
        // another kind's clip fails here.
        EXPECT_EQ(
            card->Animator()->CurrentClip()->Name(),
            std::string(Enums::ToString(card->SoldierDataContainer()->SoldierType())) + "Idle");
        ++soldiers;
    }
    // The loop above passes without checking anything when no card is found; this catches that.
    EXPECT_GT(soldiers, 0);

    // The hero's picture steps through its frames.
    auto* cards = Rt().Scenes().ActiveScene()->FindFirst<Managers::CardManager>();
    ASSERT_NE(cards->SelectedHeroCard(), nullptr);
    Controllers::CardController& hero = cards->CreateCard(*cards->SelectedHeroCard());
    hero.SetSoldierDataToCard(cards->SelectedHeroCard());
    // A set keeps each sprite once, so its size counts different pictures however often the
    // animation repeats within the 150 frames. Fewer than five means that some frame was not
    // shown, more that a sprite from elsewhere was.
    std::set<Engine::SpriteId> shown;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        shown.insert(hero.Picture()->Sprite().Id());
    }
    EXPECT_EQ(shown.size(), 5u);
}

}  // namespace
}  // namespace Quillbarrow::Tests
