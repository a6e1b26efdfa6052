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
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/GameFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

constexpr int Width = 540;
constexpr int Height = 960;

// The battle scene with the windowed app's input road: SDL's event queue, drained by the event
// pump into the SDL pointer source, the input system and the UI's pointer; drawn offscreen.
class ChainEndToEndTest : public GameFixture {
protected:
    // A player who has finished the battle tutorials: nothing leads or takes the input.
    ChainEndToEndTest() { MarkBattleTutorialsDone(Rt().GetModule<Engine::Preferences>()); }
    template <class T>
    T& Find() {
        T* found = Rt().Scenes().ActiveScene()->FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    GameState State() { return Find<Managers::GameManager>().GameState().Value(); }

    // Mouse events as SDL queues them: window pixels, origin at the top left.
    void Mouse(Uint32 type, Engine::Float2 at) {
        SDL_Event event{};
        event.type = type;
        const int x = static_cast<int>(at.x);
        const int y = Height - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = 0;
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Click(Engine::Float2 at) {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(1);
    }
    // The screen point of a UI object's centre (game pixels, y up).
    Engine::Float2 CentreOf(const char* name) {
        for (auto* rect : Rt().Scenes().ActiveScene()->FindAll<Engine::RectTransform>()) {
            if (rect->Owner().Name() == name) {
                const auto corners = rect->WorldCorners();
                return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
            }
        }
        ADD_FAILURE() << "no " << name;
        return {};
    }
    Engine::Float2 ScreenOfCell(int x, int y) {
        auto* node = Find<Managers::GridManager>().RuntimeNodes().At(x, y);
        const Engine::Float3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(node->Transform().Position());
        return {screen.x, screen.y};
    }
    Abstracts::Controllers::ICardController* CardAt(int x, int y) {
        return Find<Managers::GridManager>().RuntimeNodes().At(x, y)->CurrentCard();
    }
    // The board is full and the shop stands open before the first wave.
    void ReachTheFirstShop() {
        Rt().Scenes().LoadSceneAsync("Game");
        Frames(1);
        ASSERT_TRUE(Rt().RunUntil([&] { return State() == GameState::Stop; }, 600));
        Frames(70);  // the panel's slide
        ASSERT_TRUE(Find<Managers::ShopManager>().IsOpen());
    }
    // The frame as a player sees it, saved (and looked at when the scene's look changes).
    void Shot(const std::string& name) {
        std::string error;
        ASSERT_TRUE(Screen().SavePng(DataDirectory() / (name + ".png"), error)) << error;
    }
};

TEST_F(ChainEndToEndTest, AChainDraggedAcrossThreeCardsPaysTheirManaAndPopsThem) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ReachTheFirstShop();
    Shot("shop");
    Click(CentreOf("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    Frames(70);  // the shop slides away
    EXPECT_FALSE(Find<Managers::ShopManager>().IsOpen());

    auto& player = Find<Controllers::PlayerController>();
    const float manaBefore = player.CurrentMana().Value();
    const Engine::Int2 cells[] = {{2, 2}, {3, 3}, {4, 3}};  // a diagonal step, then a side step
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
    EXPECT_GT(player.CurrentMana().Value(), manaBefore - static_cast<float>(cost));  // regained
}

TEST_F(ChainEndToEndTest, TheShopSlidesInAfterAWaveAndItsFightButtonStartsTheNextWave) {
    ReachTheFirstShop();
    Click(CentreOf("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    auto& level = Find<Managers::LevelManager>();
    auto& spawner = *Rt().GetModule<Engine::Ecs::World>()
                         .GetExistingSystem<Systems::Enemies::EnemySpawnerSetDataSystem>();
    const int firstWave = level.CurrentLevel()->GetWaveByIndex(0).MaxCount;
    Frames(70);
    EXPECT_FALSE(Find<Managers::ShopManager>().IsOpen());

    // The wave's last enemy dies: the enemy manager reports the count and then CheckWin.
    Helpers::Events::EnemyCountUpdateEvent cleared;
    Helpers::Events::EventBus<Helpers::Events::EnemyCountUpdateEvent>::Raise(cleared);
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

}  // namespace
}  // namespace Quillbarrow::Tests
