/*
 * Follows one enemy of a real wave from the spawn line to the wall and through its death, then
 * kills the rest until the wave ends. A tap on the fight button starts the wave, and the results
 * are read from several sides: ECS entities, their views, the enemy manager's count, the HUD text,
 * the wallet and the wall's health events. The fixture listens for those events from its
 * construction on, so the health sent at battle start is caught and serves as the full value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Concretes/Installers/PlayerInstaller.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyVisualReference.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

// The battle scene as the app assembles it, input through SDL's event queue; the wave comes
// from the level's own content.
class EnemyEndToEndTest : public GameFixture {
protected:
    EnemyEndToEndTest() {
        _healthBinding.Add<&EnemyEndToEndTest::OnHealth>(*this);
        Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Register(_healthBinding);
    }
    // The bus is reached through static calls and is not owned by the test, so the binding has to
    // leave it before this object is gone.
    ~EnemyEndToEndTest() override {
        Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Deregister(_healthBinding);
    }
    void OnHealth(Helpers::Events::PlayerHealthEvent health) {
        wallHealth.push_back(health.CurrentHealth);
    }

    // Returns a reference, so call it only while the active scene holds a T.
    template <class T>
    T& FindFirst() {
        T* found = Rt().Scenes().ActiveScene()->FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    GameState State() { return FindFirst<Managers::GameManager>().GameState().Value(); }
    // The number the top strip's enemy chip shows.
    std::string CountOnScreen() {
        const Engine::GameObject* strip = Find("TopStrip");
        for (std::size_t i = 0; strip && i < strip->ChildCount(); ++i) {
            if (strip->Child(i).Name() == "Enemies") {
                const auto* text = strip->Child(i).GetComponentInChildren<Engine::Text>();
                // A placeholder instead of a failure here: the caller's comparison then prints
                // what was missing next to the expected count.
                return text ? text->GetText() : "(no text)";
            }
        }
        return "(no enemy chip)";
    }
    Engine::Ecs::World& World() { return Rt().GetModule<Engine::Ecs::World>(); }
    // Builds a fresh list on each call and returns it by value, so killing while looping over it
    // does not disturb the loop.
    std::vector<Engine::Ecs::Entity> Enemies() {
        return Engine::Ecs::EntityQuery(
                   World().Entities(),
                   Engine::Ecs::QueryDesc().WithAll<Components::Enemies::EnemyTag>())
            .ToEntityArray();
    }
    Controllers::EnemyVisualController* ViewOf(Engine::Ecs::Entity enemy) {
        auto& e = World().Entities();
        // An entity can exist before its view does; null then means it is not on screen yet, and
        // the loop over the rest of the wave skips it.
        if (!e.HasComponent<Components::Enemies::EnemyVisualReference>(enemy)) {
            return nullptr;
        }
        return e.GetComponent<Components::Enemies::EnemyVisualReference>(enemy).Value.Get();
    }
    void Kill(Engine::Ecs::Entity enemy) {
        // Death goes through the game's own damage handling, so run a frame before looking for its
        // effect.
        World().Entities().GetBuffer<Components::Generals::TakeDamageBuffer>(enemy).Add(
            Components::Generals::TakeDamageBuffer{1e6f});
    }
    void StartTheFirstWave() {
        ASSERT_TRUE(StartGame("Game"));
        ASSERT_TRUE(RunUntil([&] { return State() == GameState::Stop; }));
        Frames(70);  // the shop's slide
        Engine::GameObject* fight = Find("FightButton");
        ASSERT_NE(fight, nullptr);
        TapOn(*fight);
        Frames(1);
        ASSERT_EQ(State(), GameState::Start);
    }

    std::vector<float> wallHealth;

private:
    Helpers::Events::EventBinding<Helpers::Events::PlayerHealthEvent> _healthBinding;
};

TEST_F(EnemyEndToEndTest, AWaveWalksToTheWallStrikesItAndEndsWithItsLastKill) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    StartTheFirstWave();
    Managers::EnemyManager& enemies = *Managers::EnemyManager::Instance();
    // Falls by one with each kill until it is 0 at the end, so it counts the enemies left to kill
    // and not those on the field.
    const int waveSize = enemies.CurrentEnemyCount().Value();
    ASSERT_GT(waveSize, 0) << "the first wave's count";
    EXPECT_EQ(CountOnScreen(), std::to_string(waveSize)) << "the HUD shows the wave's count";
    ASSERT_FALSE(wallHealth.empty()) << "the wall got its health at battle start";
    // The latest health before any strike; the wait for the first hit compares with it.
    const float fullWall = wallHealth.back();

    // The first enemy appears on the spawn line with its view, and walks down.
    ASSERT_TRUE(Rt().RunUntil([&] { return !Enemies().empty(); }, 60 * 30));
    // Gives the new entity time to receive its view, which the next lines need.
    Frames(2);
    const Engine::Ecs::Entity first = Enemies().front();
    Controllers::EnemyVisualController* view = ViewOf(first);
    ASSERT_NE(view, nullptr);
    const float startY = view->Transform().Position().y;
    EXPECT_NEAR(startY, 7.0f, 0.1f);
    Frames(120);
    EXPECT_LT(view->Transform().Position().y, startY) << "walking down the field";
    EXPECT_EQ(view->State(), Enums::EnemyAnimationState::Move);
    Frames(60 * 8);
    SaveScreenshot("enemies-on-the-field.png");

    // At the wall it strikes: the wall's health event reports the hits.
    ASSERT_TRUE(Rt().RunUntil([&] { return wallHealth.back() < fullWall; }, 60 * 30));
    EXPECT_NEAR(view->Transform().Position().y, 1.25f, 0.2f) << "stopped at the wall";

    // Killed by damage: it dies on screen, pays its reward and lowers the count.
    auto wallet = Rt().GetResources().Load<ScriptableObjects::PlayerDataContainerSO>(
        Installers::PlayerInstaller::PlayerDataContainerPath);
    ASSERT_NE(wallet, nullptr);
    // Coins and count are read right before the kill, so that the changes checked after it belong
    // to this enemy.
    const int coinsBefore = wallet->InGameCoin().Value();
    const int countBefore = enemies.CurrentEnemyCount().Value();
    Kill(first);
    Frames(1);
    EXPECT_EQ(view->State(), Enums::EnemyAnimationState::Dying);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy()) << "plays its death before going";
    Frames(90);
    // The view pointer stays usable here, because a dead enemy's object is deactivated for reuse
    // and not destroyed.
    EXPECT_FALSE(view->Owner().ActiveInHierarchy()) << "back in its pool";
    EXPECT_EQ(enemies.CurrentEnemyCount().Value(), countBefore - 1);
    EXPECT_EQ(CountOnScreen(), std::to_string(countBefore - 1)) << "the HUD's count falls";
    EXPECT_GT(wallet->InGameCoin().Value(), coinsBefore) << "its reward is paid";

    // The rest of the wave, each killed as it comes; the last kill ends the wave.
    for (int frame = 0; frame < 60 * 240 && State() == GameState::Start; ++frame) {
        for (const Engine::Ecs::Entity enemy : Enemies()) {
            if (ViewOf(enemy)) {
                Kill(enemy);
            }
        }
        Frames(1);
    }
    // The loop also ends after 60 * 240 = 14400 frames; a count of 0 and a state other than Start
    // tell a finished wave from that.
    EXPECT_EQ(enemies.CurrentEnemyCount().Value(), 0);
    EXPECT_EQ(CountOnScreen(), "0");
    EXPECT_NE(State(), GameState::Start) << "the wave is over";
}

}  // namespace
}  // namespace Quillbarrow::Tests
