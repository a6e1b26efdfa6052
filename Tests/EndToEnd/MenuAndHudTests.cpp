#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/InputSystemPointer.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Controllers/HealthBarController.h"
#include "Scripts/Concretes/Controllers/InGameSettingsPanelController.h"
#include "Scripts/Concretes/Controllers/WinLosePanelController.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Scripts/Concretes/Uis/SettingsOpenButton.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Helpers::Events::EventBus;

constexpr Engine::Int2 GameSize{540, 960};

// The game assembled as the windowed app assembles it, on the fake clock: SDL's event queue feeds
// the pointer source, the input system drains it and the UI reads the merged pointer. Drawing is
// offscreen, so each screen can be saved and looked at.
class MenuAndHudTest : public RuntimeFixture {
protected:
    MenuAndHudTest() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        auto& pump = Rt().EmplaceModule<Engine::SdlEventPump>();
        auto pointer = std::make_shared<Engine::SdlInputPointerSource>(GameSize);
        pump.AddListener([pointer](const SDL_Event& event) { pointer->Feed(event); });
        Rt().EmplaceModule<Engine::InputSystem>(pointer);
        auto target = std::make_unique<Engine::SdlOffscreenRenderer>(GameSize);
        _target = target.get();
        Rt().EmplaceModule<Engine::RenderModule>(std::move(target));
        Rt().EmplaceModule<Engine::AudioModule>(std::make_unique<Engine::RecordingAudioBackend>());
        Rt().EmplaceModule<Engine::UiModule>().SetPointerSource(
            std::make_shared<App::InputSystemPointer>());
        Rt().EmplaceModule<Engine::Physics2DModule>();
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        Rt().EmplaceModule<Engine::Preferences>(_data.Path());
        Systems::GameSystemSchedule::CreateDefaultWorld(Rt());
        Scenes::RegisterScenes(Rt());
        _states.Add<&MenuAndHudTest::OnState>(*this);
        EventBus<Helpers::Events::GameStateEvent>::Register(_states);
        Rt().Scenes().LoadSceneAsync(0);
        Frames(1);
    }
    ~MenuAndHudTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    void OnState(Helpers::Events::GameStateEvent event) { _seen.push_back(event.GameState); }

    template <class T>
    T* Find() {
        return Rt().Scenes().ActiveScene()->FindFirst<T>();
    }
    GameState State() { return Find<Managers::GameManager>()->GameState().Value(); }

    // A press and a release at the button's centre, through SDL's event queue (SDL's y is down).
    void Tap(const Engine::Button& button) {
        const Engine::Float3 at = button.GetTransform().Position();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.which = 0;
            event.button.x = static_cast<int>(at.x);
            event.button.y = GameSize.y - static_cast<int>(at.y);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            Frames(1);
        }
    }
    Engine::Button* ButtonNamed(const std::string& name) {
        for (auto* button : Rt().Scenes().ActiveScene()->FindAll<Engine::Button>()) {
            if (button->Owner().Name() == name && button->IsActiveAndEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    bool RunUntilScene(const char* name) {
        return Rt().RunUntil([&] { return Rt().Scenes().ActiveSceneName() == name; }, 600);
    }
    void Screenshot(const std::string& name) {
        const auto directory =
            std::filesystem::path(QB_SOURCE_CONTENT_DIR).parent_path() / "build" / "screenshots";
        std::filesystem::create_directories(directory);
        std::string error;
        EXPECT_TRUE(_target->SavePng(directory / (name + ".png"), error)) << error;
    }
    // Into a battle from the menu, by the battle button.
    void EnterBattle() {
        ASSERT_TRUE(Rt().RunUntil([&] { return Find<Uis::BattleNavigationButton>(); }, 10));
        Frames(120);  // the cover lifts and the battle tab is chosen
        Engine::Button* battle = Find<Uis::BattleNavigationButton>()->Button();
        ASSERT_NE(battle, nullptr);
        Tap(*battle);
        ASSERT_TRUE(RunUntilScene("Game"));
        Frames(150);  // the battle's cover lifts; the level starts
    }

    Engine::SdlOffscreenRenderer* _target = nullptr;
    TempDirectory _data;
    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _states;
    std::vector<GameState> _seen;
};

TEST_F(MenuAndHudTest, TheBattleButtonLeadsThroughTheLoadingCoverIntoABattleWithItsHud) {
    Frames(120);
    ASSERT_EQ(Rt().Scenes().ActiveSceneName(), "Menu");
    Screenshot("menu");
    auto* cover = ButtonNamed("BattleButton");
    ASSERT_NE(cover, nullptr);
    Tap(*cover);
    Frames(15);
    Engine::CanvasGroup* menuCover = nullptr;
    for (auto* group : Rt().Scenes().ActiveScene()->FindAll<Engine::CanvasGroup>()) {
        if (group->Owner().Name() == "Cover") {
            menuCover = group;
        }
    }
    ASSERT_NE(menuCover, nullptr);
    EXPECT_GT(menuCover->Alpha(), 0.2f);  // the cover falls on the press
    Screenshot("menu-cover");
    EXPECT_EQ(State(), GameState::Menu);  // the state waits a second
    ASSERT_TRUE(RunUntilScene("Loading"));
    Screenshot("loading");
    ASSERT_TRUE(RunUntilScene("Game"));
    Frames(150);
    ASSERT_NE(Find<Controllers::HealthBarController>(), nullptr);
    EXPECT_NE(ButtonNamed("SettingsButton"), nullptr);
    Screenshot("battle");
    EXPECT_EQ(std::count(_seen.begin(), _seen.end(), GameState::Game), 1);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(MenuAndHudTest, TheSettingsPanelOpenedAndClosedTwiceMidWaveLetsTheWaveGoOn) {
    EnterBattle();
    Find<Managers::GameManager>()->GameState().SetValue(GameState::Start);  // a wave under way
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(*ButtonNamed("SettingsButton"));
        EXPECT_EQ(State(), GameState::Pause);
        Frames(30);
        if (round == 0) {
            Screenshot("battle-settings");
        }
        Tap(*ButtonNamed("Close"));
        EXPECT_EQ(State(), GameState::Start);
        Frames(30);
    }
    const std::vector<GameState> tail(_seen.end() - 5, _seen.end());
    EXPECT_EQ(tail, (std::vector<GameState>{GameState::Start, GameState::Pause, GameState::Start,
                                            GameState::Pause, GameState::Start}));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(MenuAndHudTest, ALostBattleShowsTheLosePanelWhoseButtonsWork) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"MENU", "Menu"}, Case{"RETRY", "Game"}}) {
        SCOPED_TRACE(c.button);
        if (Rt().Scenes().ActiveSceneName() != "Menu") {
            Rt().Scenes().LoadSceneAsync("Menu");
            Frames(1);
        }
        EnterBattle();
        Find<Managers::GameManager>()->GameState().SetValue(GameState::Start);
        Helpers::Events::PlayerHealthEvent fallen;
        fallen.CurrentHealth = 0.0f;
        EventBus<Helpers::Events::PlayerHealthEvent>::Raise(fallen);  // the wall falls
        EXPECT_EQ(State(), GameState::Lose);
        Frames(40);
        Engine::Button* button = ButtonNamed(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsInteractable());
        if (std::string(c.button) == "MENU") {
            Screenshot("battle-lost");
        }
        Tap(*button);
        ASSERT_TRUE(RunUntilScene("Loading"));
        ASSERT_TRUE(RunUntilScene(c.scene));
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
