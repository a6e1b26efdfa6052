/*
 * Loads a small scene with two fake tutorials and a tutorial manager, then checks which tutorial
 * is started for a given game state and which objects stay active. Done flags are written to a
 * fake save service before the scene is built; an installer hands that service and a fake game to
 * the container, and a change of game state sets off the choice. The fakes belong to the fixture
 * and not to the scene, so records saved in one scene can be read in the next.
 */
#include <gtest/gtest.h>

#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Scripts/Concretes/Models/TutorialDataModel.h"
#include "Scripts/Concretes/Tutorials/TutorialManager.h"
#include "Tests/Scripts/Tutorials/TutorialFakes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Tutorials {
namespace {

using Enums::GameState;

class FakeTutorial final : public Abstracts::Tutorials::TutorialController {
public:
    // Passes on the key alone and leaves the other four fields empty, since ProcessStart is
    // replaced by a counter and runs no steps.
    FakeTutorial(std::string key, bool correctScene)
        : TutorialController(Fields{std::move(key), {}, {}, {}, {}}), _correctScene(correctScene) {}
    [[nodiscard]] bool IsCorrectScene() const override { return _correctScene; }
    void ProcessStart() override { ++Starts; }
    int Starts = 0;

private:
    bool _correctScene;
};

// Holds references, so the save and game fakes must outlive the scene whose container receives
// them.
class ManagerInstaller final : public Engine::Installer {
public:
    ManagerInstaller(FakeSaveLoad& saves, FakeGame& game) : _saves(saves), _game(game) {}
    void InstallBindings(Engine::Container& container) override {
        container.BindRuntimeServices();
        container.BindInstance<Abstracts::Services::ISaveLoadService>(_saves);
        container.BindInstance<Abstracts::Services::IGameService>(_game);
    }

private:
    FakeSaveLoad& _saves;
    FakeGame& _game;
};

struct Choice {
    const char* name;
    bool doneA, correctA, doneB, correctB;
    GameState state;
    int startsA, startsB;
    bool activeA, activeB;
};

class TutorialManagerTest : public RuntimeFixture {
protected:
    // Members of this class are destroyed before the base fixture. Unloading here, in the
    // destructor body, ends the scenes while the fakes they were bound to still exist.
    ~TutorialManagerTest() override { Rt().Scenes().UnloadAll(); }

    void Build(const Choice& choice) {
        // The copy lets the scene builder read the choice through this, whatever becomes of the
        // caller's argument, which may be a temporary.
        _choice = choice;
        LoadScene("Scene", [this](Engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<ManagerInstaller>(_saves, _game);
            _a =
                &scene.CreateObject("A").AddComponent<FakeTutorial>("tutorial_a", _choice.correctA);
            _b =
                &scene.CreateObject("B").AddComponent<FakeTutorial>("tutorial_b", _choice.correctB);
            // Created after both tutorials because it takes pointers to them. The list order is
            // the order of preference: with both unfinished, A is started and B is not.
            scene.CreateObject("TutorialManager")
                .AddComponent<Quillbarrow::Tutorials::TutorialManager>(
                    std::vector<Engine::Ref<Abstracts::Tutorials::TutorialController>>{_a, _b});
        });
        Frames(1);
    }
    void Store(const std::string& key, bool done) {
        _saves.SaveDataProcess(key, Models::TutorialDataModel{done});
    }

    FakeSaveLoad _saves;
    FakeGame _game;
    Choice _choice{};
    FakeTutorial* _a = nullptr;
    FakeTutorial* _b = nullptr;
};

TEST_F(TutorialManagerTest, StartsTheFirstUnfinishedTutorialOfTheSceneAtMenuAndStop) {
    // In the "first done" row A is stored as done, so it is switched off and B gets the one start.
    // The rows at Start, Pause and CheckWin expect no start, yet both objects stay active.
    const Choice choices[] = {
        {"both to do at Stop", false, true, false, true, GameState::Stop, 1, 0, true, true},
        {"both to do at Menu", false, true, false, true, GameState::Menu, 1, 0, true, true},
        {"first done", true, true, false, true, GameState::Stop, 0, 1, false, true},
        {"first of the other scene", false, false, false, true, GameState::Menu, 0, 1, false, true},
        {"both done", true, true, true, true, GameState::Menu, 0, 0, false, false},
        {"second of the other scene", true, true, false, false, GameState::Stop, 0, 0, false,
         false},
        {"at Start", false, true, false, true, GameState::Start, 0, 0, true, true},
        {"at Pause", false, true, false, true, GameState::Pause, 0, 0, true, true},
        {"at CheckWin", false, true, false, true, GameState::CheckWin, 0, 0, true, true},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        // The old scene goes first, so it does not see its records vanish or the state reset.
        // Passing through None makes the later SetValue a real change even where neighbouring rows
        // share a state, as the two Menu rows do.
        Rt().Scenes().UnloadAll();
        _saves.Records.clear();
        _game.State.SetValue(GameState::None);
        Store("tutorial_a", choice.doneA);
        Store("tutorial_b", choice.doneB);
        Build(choice);
        _game.State.SetValue(choice.state);
        Frames(1);
        EXPECT_EQ(_a->Starts, choice.startsA);
        EXPECT_EQ(_b->Starts, choice.startsB);
        EXPECT_EQ(_a->Owner().ActiveSelf(), choice.activeA);
        EXPECT_EQ(_b->Owner().ActiveSelf(), choice.activeB);
    }
}

TEST_F(TutorialManagerTest, TheDoneFlagIsSavedUnderItsKeyAndReadAtTheNextVisit) {
    // Build reads just the two scene flags of the choice. The done flags are not stored here, so
    // the tutorials come up without a record.
    Build({"", false, true, false, true, GameState::None, 0, 0, true, true});
    EXPECT_FALSE(_a->IsDone());  // no record: not done
    _a->ProcessCompleted();
    EXPECT_EQ(_saves.Records.at("tutorial_a"), R"({"IsDone":true})");

    // From here until the next Build, _a and _b point into an unloaded scene. The records in
    // _saves are kept on purpose for the second visit.
    Rt().Scenes().UnloadAll();
    Build({"", false, true, false, true, GameState::None, 0, 0, true, true});
    EXPECT_TRUE(_a->IsDone());
    _game.State.SetValue(GameState::Menu);
    EXPECT_EQ(_a->Starts, 0);
    EXPECT_EQ(_b->Starts, 1);
}

TEST_F(TutorialManagerTest, ATutorialWithoutAKeyIsNeverSaved) {
    LoadScene("Keyless", [this](Engine::Scene& scene) {
        auto& context = scene.CreateObject("SceneContext");
        context.AddComponent<Engine::SceneContext>(scene);
        context.AddComponent<ManagerInstaller>(_saves, _game);
        _a = &scene.CreateObject("A").AddComponent<FakeTutorial>("", true);
        scene.CreateObject("TutorialManager")
            .AddComponent<Quillbarrow::Tutorials::TutorialManager>(
                std::vector<Engine::Ref<Abstracts::Tutorials::TutorialController>>{_a});
    });
    _a->ProcessCompleted();
    // Completion still counts within the running scene; it is the write to the save service that
    // an empty key prevents.
    EXPECT_TRUE(_a->IsDone());
    EXPECT_TRUE(_saves.Records.empty());
}

}  // namespace
}  // namespace Quillbarrow::Tests::Tutorials
