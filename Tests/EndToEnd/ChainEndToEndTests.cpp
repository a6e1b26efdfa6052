/*
 * Plays the battle with simulated mouse input and reads the outcome back from the player
 * controller, the managers and the spawner system. It covers a dragged chain of cards, the shop
 * between two waves and the shop's upgrade buttons. Each test first runs to the first shop; two of
 * them then click the fight button and let the slide finish. Input and the frames run after it
 * must keep their order, because the checks look at the state between the steps.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Ecs/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/Uis/SoldierUpgradeButton.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/EndToEnd/Support/BattleFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

class ChainEndToEndTest : public BattleFixture {};

TEST_F(ChainEndToEndTest, AChainDraggedAcrossThreeCardsPaysTheirManaAndPopsThem) {
    // The seed goes in before the shop is reached, so that what is drawn on the way there repeats
    // from run to run. The fixed cells below need cards that can chain, so another seed may break
    // the drag.
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ReachTheFirstShop();
    Shot("shop");
    Click(CentreOf("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    Frames(70);  // the shop slides away
    EXPECT_FALSE(Find<Managers::ShopManager>().IsOpen());

    auto& player = Find<Controllers::PlayerController>();
    // Read before the press, because mana is charged while the chain is being drawn and not at its
    // release: the check on it below runs with the button still down.
    const float manaBefore = player.CurrentMana().Value();
    const Engine::Int2 cells[] = {{2, 2}, {3, 3}, {4, 3}};  // a diagonal step, then a side step
    // Refs rather than raw pointers, since the cards go away during the test; Get turns null then,
    // which the wait below relies on.
    std::vector<Engine::Ref<Abstracts::Controllers::ICardController>> chain;
    int cost = 0;
    for (const Engine::Int2 cell : cells) {
        auto* card = CardAt(cell.x, cell.y);
        ASSERT_NE(card, nullptr);
        chain.emplace_back(card);
        cost += card->SoldierDataContainer()->Mana();
    }
    Mouse(SDL_MOUSEBUTTONDOWN, ScreenOfCell(2, 2));
    Frames(1);
    Mouse(SDL_MOUSEMOTION, ScreenOfCell(3, 3));
    Frames(1);
    Mouse(SDL_MOUSEMOTION, ScreenOfCell(4, 3));
    Frames(8);  // the highlights grow
    ASSERT_EQ(player.SelectedCards().size(), 3u);
    EXPECT_FLOAT_EQ(player.CurrentMana().Value(), manaBefore - static_cast<float>(cost));
    Shot("chain");

    Mouse(SDL_MOUSEBUTTONUP, ScreenOfCell(4, 3));
    // One frame after the release the selection is already empty, while the three cards still
    // exist and are busy; they go during the wait that follows.
    Frames(1);
    EXPECT_TRUE(player.SelectedCards().empty());
    for (const auto& card : chain) {
        ASSERT_TRUE(card.Get());
        EXPECT_TRUE(card->IsBusy());
    }
    ASSERT_TRUE(Rt().RunUntil(
        [&] {
            for (const auto& card : chain) {
                if (card.Get()) {
                    return false;
                }
            }
            return true;
        },
        120));
    // The board falls and refills the three cells.
    ASSERT_TRUE(Rt().RunUntil([&] { return CardAt(2, 2) && CardAt(3, 3) && CardAt(4, 3); }, 240));
    // With 50 mana before and a cost of 9, the drag leaves 41, and this asks for more than 41, not
    // for the full 50.
    EXPECT_GT(player.CurrentMana().Value(), manaBefore - static_cast<float>(cost));  // regained
}

TEST_F(ChainEndToEndTest, TheShopSlidesInAfterAWaveAndItsFightButtonStartsTheNextWave) {
    ReachTheFirstShop();
    Click(CentreOf("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    auto& level = Find<Managers::LevelManager>();
    auto& spawner = *Rt().GetModule<Engine::Ecs::World>()
                         .GetExistingSystem<Systems::Enemies::EnemySpawnerSetDataSystem>();
    // Kept for the last check: if both waves had the same count, the comparison with wave 1 would
    // also pass with wave 0 still in the spawner.
    const int firstWave = level.CurrentLevel()->GetWaveByIndex(0).MaxCount;
    Frames(70);
    EXPECT_FALSE(Find<Managers::ShopManager>().IsOpen());

    // The wave's last enemy dies: the enemy manager reports the count and then CheckWin.
    Helpers::Events::EnemyCountUpdateEvent cleared;
    Helpers::Events::EventBus<Helpers::Events::EnemyCountUpdateEvent>::Raise(cleared);
    // No frames are run before the checks below, so setting the value must itself carry the game
    // through CheckWin to Stop, with the wave index advanced and the shop opened.
    Find<Managers::GameManager>().GameState().SetValue(GameState::CheckWin);
    ASSERT_EQ(State(), GameState::Stop);
    EXPECT_EQ(level.WaveIndex(), 1);
    EXPECT_TRUE(Find<Managers::ShopManager>().IsOpen());
    const Engine::Float2 closed = CentreOf("FightButton");
    Frames(70);
    EXPECT_GT(CentreOf("FightButton").y, closed.y + 400.0f);  // slid up into view

    Click(CentreOf("FightButton"));
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_EQ(spawner.WaitingWave().MaxCount, level.CurrentLevel()->GetWaveByIndex(1).MaxCount);
    EXPECT_NE(firstWave, spawner.WaitingWave().MaxCount);
}

TEST_F(ChainEndToEndTest, EachCardUpgradeOfTheShopUpgradesItsOwnKind) {
    using Enums::SoldierType;
    ReachTheFirstShop();
    const struct {
        const char* button;
        SoldierType kind;
    } rows[] = {
        {"WarriorUpgrade", SoldierType::HumanWarrior}, {"ArcherUpgrade", SoldierType::ElfArcher},
        {"WizardUpgrade", SoldierType::Wizard},        {"BonusUpgrade", SoldierType::Bonus},
        {"HealUpgrade", SoldierType::Health},          {"GemUpgrade", SoldierType::Coin}};
    // A missing button or missing data ends the test, since the lines after it dereference the
    // pointer; a wrong kind is recorded and the other rows are still checked.
    for (const auto& row : rows) {
        const Engine::GameObject* object = Find(row.button);
        ASSERT_NE(object, nullptr) << row.button;
        const auto* button = object->GetComponent<Uis::SoldierUpgradeButton>();
        ASSERT_NE(button, nullptr) << row.button;
        ASSERT_NE(button->SoldierData(), nullptr) << row.button;
        EXPECT_EQ(button->SoldierData()->SoldierType(), row.kind) << row.button;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
