#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/RandomSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Helpers/Events/EnemyCountUpdateEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

// A first battle from a fresh data directory, as the app assembles it, played by tapping and
// dragging where the tutorial's finger points, through SDL's event queue.
class TutorialEndToEndTest : public GameFixture {
protected:
    template <class T>
    T& Find() {
        T* found = Rt().Scenes().ActiveScene()->FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    GameState State() { return Find<Managers::GameManager>().GameState().Value(); }

    // The tutorial whose finger is shown, if any.
    Tutorials::Level1TutorialController* Pointing() {
        for (auto* tutorial :
             Rt().Scenes().ActiveScene()->FindAll<Tutorials::Level1TutorialController>(true)) {
            const Engine::GameObject* finger = tutorial->FingerTransform();
            if (finger && finger->ActiveInHierarchy()) {
                return tutorial;
            }
        }
        return nullptr;
    }
    // Where the finger's tip touches the screen.
    Engine::Float2 FingerTip() {
        const Engine::Float3 at = Pointing()->FingerTransform()->GetTransform().Position();
        const Engine::Float3 screen =
            Engine::Camera::Main()->WorldToScreenPoint({at.x, at.y - 0.5f, 0.0f});
        return {screen.x, screen.y};
    }
    // The board cell the finger's tip stands on.
    std::optional<Engine::Int2> CellUnderFinger() {
        const Engine::Float3 at = Pointing()->FingerTransform()->GetTransform().Position();
        const auto& nodes = Find<Managers::GridManager>().RuntimeNodes();
        for (int x = 0; x < nodes.Columns(); ++x) {
            for (int y = 0; y < nodes.Rows(); ++y) {
                const Engine::Float3 cell = nodes.At(x, y)->Transform().Position();
                if (std::abs(cell.x - at.x) < 0.15f && std::abs(cell.y - (at.y - 0.5f)) < 0.15f) {
                    return Engine::Int2{x, y};
                }
            }
        }
        return std::nullopt;
    }
    Engine::Float2 ScreenOfCell(Engine::Int2 cell) {
        auto* node = Find<Managers::GridManager>().RuntimeNodes().At(cell.x, cell.y);
        const Engine::Float3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(node->Transform().Position());
        return {screen.x, screen.y};
    }
    // The cells the finger passes over in one loop, in order: it rests longest on the first.
    std::vector<Engine::Int2> FingerPath() {
        std::vector<Engine::Int2> visits;
        std::vector<int> dwell;
        for (int frame = 0; frame < 180; ++frame) {
            Frames(1);
            const auto cell = CellUnderFinger();
            if (!cell) {
                continue;
            }
            if (visits.empty() || visits.back() != *cell) {
                visits.push_back(*cell);
                dwell.push_back(0);
            }
            ++dwell.back();
        }
        std::size_t start = 0;
        for (std::size_t i = 1; i < visits.size(); ++i) {
            start = dwell[i] > dwell[start] ? i : start;
        }
        std::vector<Engine::Int2> path;
        for (std::size_t i = start; i < visits.size(); ++i) {
            if (!path.empty() && visits[i] == path.front()) {
                break;
            }
            path.push_back(visits[i]);
        }
        return path;
    }
    bool WaitForFinger() {
        return RunUntil([&] { return Pointing() != nullptr; }, 240);
    }
    void Shot(const std::string& name) { SaveScreenshot(name + ".png"); }
    void EndTheWave() {
        Helpers::Events::EnemyCountUpdateEvent cleared;
        Helpers::Events::EventBus<Helpers::Events::EnemyCountUpdateEvent>::Raise(cleared);
        Find<Managers::GameManager>().GameState().SetValue(GameState::CheckWin);
    }
};

TEST_F(TutorialEndToEndTest, AFirstBattleIsLedByTheFingerAndNotAgainAfterwards) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ASSERT_TRUE(StartGame("Game"));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    ASSERT_TRUE(WaitForFinger());
    Frames(70);  // the shop's slide
    Shot("tutorial-1-fight");
    auto& player = Find<Controllers::PlayerController>();

    // The fight button, where the finger points.
    TapAt(FingerTip());
    ASSERT_EQ(State(), GameState::Start);
    ASSERT_TRUE(WaitForFinger());
    Frames(70);  // the board comes back up
    const std::vector<Engine::Int2> path = FingerPath();
    ASSERT_GE(path.size(), 2u);
    Shot("tutorial-1-chain");
    Tutorials::Level1TutorialController* first = Pointing();
    PressAt(ScreenOfCell(path[0]));
    for (std::size_t i = 1; i < path.size(); ++i) {
        MoveTo(ScreenOfCell(path[i]));
    }
    EXPECT_EQ(player.SelectedCards().size(), path.size());
    ReleaseAt(ScreenOfCell(path.back()));
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(Pointing(), nullptr);

    // The next shop visit: an upgrade, then the fight.
    Frames(60);
    EndTheWave();
    ASSERT_EQ(State(), GameState::Stop);
    ASSERT_TRUE(WaitForFinger());
    Frames(70);
    Shot("tutorial-2-upgrade");
    Tutorials::Level1TutorialController* second = Pointing();
    ASSERT_NE(second, first);
    TapAt(FingerTip());
    ASSERT_TRUE(WaitForFinger());
    Shot("tutorial-2-fight");
    TapAt(FingerTip());
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_TRUE(second->IsDone());

    // The next launch reads both done flags from the disk: no tutorial starts.
    const Engine::Preferences onDisk(DataDirectory());
    for (const char* key : {"tutorial_battle_first_chain", "tutorial_battle_first_upgrade"}) {
        EXPECT_EQ(onDisk.GetString(key).value_or("<absent>"), R"({"IsDone":true})") << key;
    }
    Rt().Scenes().UnloadAll();
    ASSERT_TRUE(StartGame("Game"));
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
    Frames(130);
    EXPECT_EQ(Pointing(), nullptr);
    Shot("tutorial-next-launch");
}

}  // namespace
}  // namespace Quillbarrow::Tests
