/*
 * Checks how game states drive scene changes and events, measured in frames, using the game's own
 * installers and GameManager. The fixture registers the Menu, Game and Loading scenes and records
 * each GameStateEvent with its frame; tests set states on the active scene's manager or raise
 * WinEvent, then compare the recorded sequence, the log and the active scene. A request passes
 * through Loading one frame later and reaches its target 181 frames after it was made. Menu and
 * Game each build their own GameManager and Loading has none, so the manager must be looked up
 * again after each change of scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Di/SceneContext.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Helpers/Events/WinEvent.h"
#include "Scripts/Concretes/Installers/ManagerInstaller.h"
#include "Scripts/Concretes/Installers/PlayerInstaller.h"
#include "Scripts/Concretes/Installers/RuntimeInstaller.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/SoundManager.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Tests/Scripts/TestSupport/SavedStoreFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;
using Helpers::Events::EventBus;
using Helpers::Events::GameStateEvent;
using Managers::GameManager;

// Answers CheckWin with Stop, as the level flow does, subscribing when enabled.
class CheckWinAnswer final : public Engine::Component, public Engine::IInjectable {
public:
    void Constructor(Abstracts::Services::IGameService& gameService) {
        _gameService = &gameService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &CheckWinAnswer::Constructor);
    }

protected:
    void OnEnable() override {
        // Uses the injected service, so Constructor must have run before the component is enabled.
        _subscription = _gameService->GameState().Subscribe([this](GameState state) {
            if (state == GameState::CheckWin) {
                // Setting a value from inside its own notification nests: Stop is delivered in
                // full before the delivery of CheckWin goes on. The nested call enters this
                // callback again with Stop, which it ignores, so it ends there. For Stop to reach
                // the bus first, this subscriber must be called before the one that raises the
                // event.
                _gameService->GameState().SetValue(GameState::Stop);
            }
        });
    }
    // The callback captures this, so it must not stay subscribed once the component is disabled.
    void OnDisable() override { _subscription.Dispose(); }

private:
    Abstracts::Services::IGameService* _gameService = nullptr;
    Engine::Subscription _subscription;
};

// Keeps the sound service it was given.
class SoundUser final : public Engine::Component, public Engine::IInjectable {
public:
    void Constructor(Abstracts::Services::ISoundService& soundService) { Service = &soundService; }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &SoundUser::Constructor);
    }
    Abstracts::Services::ISoundService* Service = nullptr;
};

// Gives a scene the context and installers that supply its components with services. A scene built
// without it gets a GameManager that only reports that its services are missing.
void AddContext(Engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext");
    context.AddComponent<Engine::SceneContext>(scene);
    context.AddComponent<Installers::RuntimeInstaller>();
    context.AddComponent<Installers::ManagerInstaller>();
    context.AddComponent<Installers::PlayerInstaller>();
}

struct Seen {
    std::int64_t frame;
    GameState state;
    bool operator==(const Seen&) const = default;
};

// Prints as, for example, "Stop@302" when a comparison fails.
void PrintTo(const Seen& seen, std::ostream* os) {
    *os << Enums::ToString(seen.state) << "@" << seen.frame;
}

class SceneFlowTest : public SavedStoreFixture {
protected:
    SceneFlowTest() {
        Rt().EmplaceModule<Engine::Scheduler>();
        auto& scenes = Rt().Scenes();
        scenes.Register({"Menu", 0, [](Engine::Scene& s) {
                             AddContext(s);
                             s.CreateObject("GameManager").AddComponent<GameManager>();
                         }});
        scenes.Register({"Game", 1, [](Engine::Scene& s) {
                             AddContext(s);
                             s.CreateObject("LevelManager").AddComponent<CheckWinAnswer>();
                             s.CreateObject("GameManager").AddComponent<GameManager>();
                         }});
        scenes.Register({"Loading", 2, [](Engine::Scene& s) { AddContext(s); }});
        // Registered before any scene is loaded, so even the first state a manager raises is
        // recorded.
        _binding.Add<&SceneFlowTest::OnGameState>(*this);
        EventBus<GameStateEvent>::Register(_binding);
    }

    void OnGameState(GameStateEvent event) {
        _seen.push_back({Frame(), event.GameState});
        // Counting the state lines already logged at this moment shows whether the bus or the log
        // hears of a state first.
        _loggedWhenRaised.push_back(StateLog().size());
    }
    std::int64_t Frame() { return Rt().GetTime().FrameCount(); }
    // Dereferences the result unchecked, so it may only be called while the active scene has a
    // GameManager, which rules out Loading.
    GameManager& Manager() { return *Rt().Scenes().ActiveScene()->FindFirst<GameManager>(); }
    void Start(const char* scene) {
        Rt().Scenes().LoadSceneAsync(scene);
        // One frame is enough for a direct load to become active, so in a new fixture the scene
        // starts in frame 1.
        Frames(1);
    }
    // Runs frames until the scene is active; returns the frame it became active in.
    std::int64_t FrameWhenActive(const std::string& scene) {
        // The limit makes a scene that never becomes active fail this expectation instead of
        // running for ever.
        EXPECT_TRUE(Rt().RunUntil([&] { return Rt().Scenes().ActiveSceneName() == scene; }, 1000));
        return Frame();
    }
    std::vector<std::string> StateLog() {
        std::vector<std::string> states;
        for (const std::string& line : Logs().Messages()) {
            // Covers the values from 0 up to CheckWin, so a state added after CheckWin would be
            // left out. A log line counts only when the whole of it equals a state's name.
            for (int i = 0; i <= static_cast<int>(GameState::CheckWin); ++i) {
                if (line == Enums::ToString(static_cast<GameState>(i))) {
                    states.push_back(line);
                }
            }
        }
        return states;
    }

    Helpers::Events::EventBinding<GameStateEvent> _binding;
    std::vector<Seen> _seen;
    std::vector<std::size_t> _loggedWhenRaised;  // state lines in the log as each state arrived
};

TEST_F(SceneFlowTest, MenuFirstRaisesTheAuthoredStateThenMenu) {
    Start("Menu");
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Menu");
    // Both arrive in the first frame: None is the value the manager was created with, and Menu is
    // set because this is the menu scene.
    EXPECT_EQ(_seen, (std::vector<Seen>{{1, GameState::None}, {1, GameState::Menu}}));
    EXPECT_EQ(StateLog(), (std::vector<std::string>{"None", "Menu"}));
    EXPECT_EQ(Rt().GetTime().TargetFrameRate(), 60);
    EXPECT_EQ(Rt().GetTime().SleepTimeout(), -1);

    // The scene's wallet is the shared asset.
    auto wallet = Rt().GetResources().Load<ScriptableObjects::PlayerDataContainerSO>(
        Installers::PlayerInstaller::PlayerDataContainerPath);
    Manager().SetDefaultInGameValue(25);
    // The 25 set through the manager is read from the asset loaded by path, so both must be one
    // object and not copies.
    EXPECT_EQ(wallet->InGameCoin().Value(), 25);

    Manager().GameState().SetValue(GameState::Menu);  // already Menu: nothing at all
    // Longer than the 181 frames a change of scene takes, so a request made by mistake would have
    // shown by now.
    Frames(400);
    EXPECT_EQ(_seen.size(), 2u);
    EXPECT_EQ(Rt().Scenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(Rt().Scenes().ActiveScene()->FindFirst<GameManager>(), &Manager());
}

TEST_F(SceneFlowTest, EachStateReachesTheBusBeforeItsLogLine) {
    Start("Menu");
    Manager().GameState().SetValue(GameState::Stop);
    // Each state arrives when only the earlier ones are logged; logging first would give 1, 2, 3.
    EXPECT_EQ(_loggedWhenRaised, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(StateLog(), (std::vector<std::string>{"None", "Menu", "Stop"}));
}

TEST_F(SceneFlowTest, BattleRoadThroughLoadingWithItsFrames) {
    Start("Menu");
    Manager().GameState().SetValue(GameState::Game);  // as the battle button does, after frame 1
    EXPECT_EQ(FrameWhenActive("Loading"), 2);
    EXPECT_EQ(FrameWhenActive("Game"), 182);  // 3000 ms after the request, at 60 frames a second
    // The battle's new manager starts again from None instead of carrying over Game.
    EXPECT_EQ(_seen.back(), (Seen{182, GameState::None}));
    // Stops at the first state other than None. Stop and CheckWin come in the same frame, 182 +
    // 120 = 302, so both are recorded by then.
    Rt().RunUntil([&] { return _seen.back().state != GameState::None; }, 1000);
    // 2000 ms into the battle the answer Stop reaches the bus and the log before CheckWin does.
    const std::vector<Seen> expected = {{1, GameState::None},   {1, GameState::Menu},
                                        {1, GameState::Game},   {182, GameState::None},
                                        {302, GameState::Stop}, {302, GameState::CheckWin}};
    EXPECT_EQ(_seen, expected);
    EXPECT_EQ(StateLog(),
              (std::vector<std::string>{"None", "Menu", "Game", "None", "Stop", "CheckWin"}));
    // CheckWin is the last event but not the last value: Stop was set while CheckWin was still
    // being delivered.
    EXPECT_EQ(Manager().GameState().Value(), GameState::Stop);
}

TEST_F(SceneFlowTest, GameSetInTheBattleReloadsItAndMenuGoesBackToTheMenu) {
    Start("Game");
    // The battle's manager starts at None, so Game is a real change even though the Game scene is
    // already active.
    Manager().GameState().SetValue(GameState::Game);
    const std::int64_t requested = Frame();
    EXPECT_EQ(FrameWhenActive("Loading"), requested + 1);
    EXPECT_EQ(FrameWhenActive("Game"), requested + 181);
    // This is the reloaded scene's manager; the one used above went with its scene.
    Manager().GameState().SetValue(GameState::Menu);
    const std::int64_t back = Frame();
    EXPECT_EQ(FrameWhenActive("Loading"), back + 1);
    EXPECT_EQ(FrameWhenActive("Menu"), back + 181);
    EXPECT_EQ(_seen.back().state, GameState::Menu);
}

TEST_F(SceneFlowTest, LeavingTheBattleBeforeCheckWinEndsTheDelayWithItsManager) {
    Start("Game");
    Frames(60);
    Manager().GameState().SetValue(GameState::Menu);  // away before the 2000 ms are up
    // The battle starts in frame 1 and the request is made in frame 61, so Menu is due at 61 + 181
    // = 242. CheckWin would have been due near frame 121, while Loading was active.
    EXPECT_EQ(FrameWhenActive("Menu"), 242);
    Frames(300);
    for (const Seen& seen : _seen) {
        EXPECT_NE(seen.state, GameState::CheckWin) << "at frame " << seen.frame;
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(SceneFlowTest, WinEventSetsWinOnlyWhileAGameManagerIsEnabled) {
    Start("Menu");
    EventBus<Helpers::Events::WinEvent>::Raise({});
    EXPECT_EQ(Manager().GameState().Value(), GameState::Win);
    // Still frame 1: the win is handled inside the raise, with no frame in between.
    EXPECT_EQ(_seen.back(), (Seen{1, GameState::Win}));

    Manager().SetEnabled(false);
    // A disabled manager still takes a state set directly; what it no longer does is answer
    // WinEvent. Moving to Stop first makes a wrongly set Win visible.
    Manager().GameState().SetValue(GameState::Stop);
    EventBus<Helpers::Events::WinEvent>::Raise({});
    EXPECT_EQ(Manager().GameState().Value(), GameState::Stop);

    // Loading has no GameManager, so the event finds nobody to turn it into a state.
    Start("Loading");
    const std::size_t seen = _seen.size();
    EventBus<Helpers::Events::WinEvent>::Raise({});
    EXPECT_EQ(_seen.size(), seen);
}

TEST_F(SceneFlowTest, AGameManagerOnAnInactiveObjectIsStillTheScenesService) {
    Rt().Scenes().Register({"Hidden", 0, [](Engine::Scene& s) {
                                AddContext(s);
                                auto& object = s.CreateObject("GameManager");
                                // Made inactive before the component is added, so the manager is
                                // never enabled or started.
                                object.SetActive(false);
                                // Created with Stop as its first state instead of the None seen in
                                // the other scenes.
                                object.AddComponent<GameManager>(GameState::Stop);
                                s.CreateObject("LevelManager").AddComponent<CheckWinAnswer>();
                            }});
    Start("Hidden");
    auto* manager = Rt().Scenes().ActiveScene()->FindFirst<GameManager>();
    manager->GameState().SetValue(GameState::CheckWin);  // the answer reached it through injection
    EXPECT_EQ(manager->GameState().Value(), GameState::Stop);
    EXPECT_TRUE(_seen.empty());  // it never started, so it mirrors nothing
}

TEST_F(SceneFlowTest, AGameManagerWithoutASceneContextReportsItAndDoesNothing) {
    Rt().Scenes().Register({"Bare", -1, [](Engine::Scene& s) {
                                s.CreateObject("GameManager").AddComponent<GameManager>();
                            }});
    Start("Bare");
    // Runs past the 120 frames after which a working manager in the battle would set CheckWin.
    Frames(200);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "was not given its services"));
    EXPECT_TRUE(_seen.empty());
}

TEST_F(SceneFlowTest, EveryRequestInOneSceneGetsTheSameServiceAndEachSceneItsOwn) {
    auto build = [](Engine::Scene& s) {
        AddContext(s);
        s.CreateObject("SoundManager").AddComponent<Managers::SoundManager>();
        s.CreateObject("A").AddComponent<SoundUser>();
        s.CreateObject("B").AddComponent<SoundUser>();
    };
    Rt().Scenes().Register({"One", -1, build});
    Rt().Scenes().Register({"Two", -1, build});
    Start("One");
    auto users = Rt().Scenes().ActiveScene()->FindAll<SoundUser>();
    ASSERT_EQ(users.size(), 2u);
    auto* manager = Rt().Scenes().ActiveScene()->FindFirst<Managers::SoundManager>();
    // Compares addresses: both users must hold the scene's own SoundManager component, not an
    // instance made for each request.
    EXPECT_EQ(users[0]->Service, manager);
    EXPECT_EQ(users[1]->Service, manager);
    // users and manager point into scene One, so from here on everything is looked up again in
    // Two.
    Start("Two");
    EXPECT_EQ(Rt().Scenes().ActiveScene()->FindFirst<SoundUser>()->Service,
              Rt().Scenes().ActiveScene()->FindFirst<Managers::SoundManager>());
}

}  // namespace
}  // namespace Quillbarrow::Tests
