#include <gtest/gtest.h>

#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/Managers/SoundManager.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

// The game as the app runs it, headless, started at build index 0.
class StartUpTest : public RuntimeFixture {
protected:
    StartUpTest() {
        Rt().EmplaceModule<Engine::InputSystem>();
        Rt().EmplaceModule<Engine::Preferences>(_data.Path());
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        auto audio = std::make_unique<Engine::RecordingAudioBackend>();
        _audio = audio.get();
        Rt().EmplaceModule<Engine::AudioModule>(std::move(audio));
        // As the app: the battle world outlives the scenes.
        Systems::GameSystemSchedule::CreateDefaultWorld(Rt());
        Scenes::RegisterScenes(Rt());
        _states.Add<&StartUpTest::OnState>(*this);
        Helpers::Events::EventBus<Helpers::Events::GameStateEvent>::Register(_states);
        Rt().Scenes().LoadSceneAsync(0);
        Frames(1);
    }

    void OnState(Helpers::Events::GameStateEvent event) { _seen.push_back(event.GameState); }
    Managers::GameManager& Manager() {
        return *Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
    }

    Engine::RecordingAudioBackend* _audio = nullptr;
    TempDirectory _data;
    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _states;
    std::vector<GameState> _seen;
};

TEST_F(StartUpTest, TheMenuComesFirstAndTheBattleStartsThroughLoading) {
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(_seen, (std::vector<GameState>{GameState::None, GameState::Menu}));
    ASSERT_NE(Managers::PoolManager::Instance(), nullptr);

    Manager().GameState().SetValue(GameState::Game);
    Frames(1);
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Loading");
    ASSERT_TRUE(Rt().RunUntil([&] { return Rt().Scenes().ActiveSceneName() == "Game"; }, 400));
    ASSERT_TRUE(Rt().RunUntil([&] { return _seen.back() == GameState::CheckWin; }, 400));
    // The level manager answers the battle's first CheckWin with Stop: the shop before wave 0.
    EXPECT_EQ(Manager().GameState().Value(), GameState::Stop);

    auto& pools = *Managers::PoolManager::Instance();
    EXPECT_EQ(pools.PoolDictionary().size(), 7u);
    EXPECT_EQ(pools.PoolDictionary()[0].pool->Count(), 200);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(StartUpTest, EverySceneWithAGameStateSoundsEveryName) {
    for (const char* scene : {"Menu", "Game"}) {
        Rt().Scenes().LoadSceneAsync(scene);
        Frames(1);
        auto* sounds = Rt().Scenes().ActiveScene()->FindFirst<Managers::SoundManager>();
        ASSERT_NE(sounds, nullptr) << scene;
        _audio->ClearRecord();
        for (int i = 1; i <= static_cast<int>(Enums::SoundName::Heal); ++i) {
            sounds->Play(static_cast<Enums::SoundName>(i));
        }
        ASSERT_EQ(_audio->Played().size(), 15u) << scene;
        EXPECT_EQ(_audio->Played().front().clip, "Win");
        EXPECT_EQ(_audio->Played().back().clip, "Heal");
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning) + Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
