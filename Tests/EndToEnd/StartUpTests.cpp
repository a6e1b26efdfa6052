#include <gtest/gtest.h>

#include <vector>

#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/Managers/SoundManager.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::Float2;
using Enums::GameState;

class StartUpTest : public GameFixture {
protected:
    StartUpTest() {
        _states.Add<&StartUpTest::OnState>(*this);
        Helpers::Events::EventBus<Helpers::Events::GameStateEvent>::Register(_states);
    }

    void OnState(Helpers::Events::GameStateEvent event) { _seen.push_back(event.GameState); }
    Managers::GameManager& Manager() {
        return *Rt().Scenes().ActiveScene()->FindFirst<Managers::GameManager>();
    }

    // A button on its own canvas, its centre at a screen point.
    Engine::Button& AddButton(Float2 centre, Float2 size) {
        Engine::GameObject& canvas = Rt().Scenes().ActiveScene()->CreateObject("TestCanvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& object = canvas.CreateChild("TestButton");
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _states;
    std::vector<GameState> _seen;
};

TEST_F(StartUpTest, TheMenuComesFirstAndTheBattleStartsThroughLoading) {
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(_seen, (std::vector<GameState>{GameState::None, GameState::Menu}));
    ASSERT_NE(Managers::PoolManager::Instance(), nullptr);

    Manager().GameState().SetValue(GameState::Game);
    Frames(1);
    EXPECT_EQ(SceneName(), "Loading");
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }, 400));
    ASSERT_TRUE(RunUntil([&] { return _seen.back() == GameState::CheckWin; }, 400));
    // The level manager answers the battle's first CheckWin with Stop: the shop before wave 0.
    EXPECT_EQ(Manager().GameState().Value(), GameState::Stop);

    auto& pools = *Managers::PoolManager::Instance();
    EXPECT_EQ(pools.PoolDictionary().size(), 7u);
    EXPECT_EQ(pools.PoolDictionary()[0].pool->Count(), 200);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

// The button sits high on the screen; the point mirrored top to bottom is empty. A tap pushed
// onto SDL's queue, as a finger and as the mouse, arrives as that point in game pixels (y up):
// the merged pointer holds it and the button under it is clicked.
TEST_F(StartUpTest, ATapAtAScreenPointReachesTheUiInGameCoordinates) {
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(SceneName(), "Menu");
    Frames(120);  // the menu opens under its loading cover, which holds input for a second
    const Float2 centre{120, 800};
    const Float2 mirrored{120, 160};
    Engine::Button& button = AddButton(centre, {160, 80});
    int clicks = 0;
    (void)button.OnClick().AddListener([&] { ++clicks; });
    const Engine::PointerState& pointer = Rt().GetModule<Engine::InputSystem>().Pointer();

    for (const Pointer kind : {Pointer::Touch, Pointer::Mouse}) {
        SCOPED_TRACE(kind == Pointer::Touch ? "touch" : "mouse");
        clicks = 0;
        TapAt(mirrored, kind);
        EXPECT_EQ(clicks, 0);
        TapAt(centre, kind);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(pointer.position, centre);
        EXPECT_TRUE(pointer.releasedThisFrame);
    }
    TapOn(button.Owner());
    EXPECT_EQ(clicks, 2);
}

TEST_F(StartUpTest, EverySceneWithAGameStateSoundsEveryName) {
    for (const char* scene : {"Menu", "Game"}) {
        ASSERT_TRUE(StartGame(scene)) << scene;
        auto* sounds = Rt().Scenes().ActiveScene()->FindFirst<Managers::SoundManager>();
        ASSERT_NE(sounds, nullptr) << scene;
        Audio().ClearRecord();
        for (int i = 1; i <= static_cast<int>(Enums::SoundName::Heal); ++i) {
            sounds->Play(static_cast<Enums::SoundName>(i));
        }
        ASSERT_EQ(Audio().Played().size(), 15u) << scene;
        EXPECT_EQ(Audio().Played().front().clip, "Win");
        EXPECT_EQ(Audio().Played().back().clip, "Heal");
        // The recorder plays nothing out, so no sound is synthesized headless.
        EXPECT_FALSE(Rt().GetModule<Engine::AudioModule>().Clips().Find("Win")->IsRendered());
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning) + Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
