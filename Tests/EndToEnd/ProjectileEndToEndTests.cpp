/*
 * Plays real battles in the full game and checks that an attack travels the whole way: from a drag
 * across the cards or a raised attack event, through a projectile entity and its view, to lost
 * health, a visible effect and a sound. The enemies are placed by hand in the battle's entity
 * world, so their positions and health are known exactly. Each test reaches the first shop and
 * starts the fight before it adds them, then waits on conditions, since flight times vary. The
 * second test also checks that damage to the wall shakes the camera and that the camera comes back
 * to rest.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Sdl/SdlEventPump.h"
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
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
#include "Scripts/Concretes/Controllers/ProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/SoldierFxController.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualReference.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/EndToEnd/Support/BattleFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using Enums::GameState;

// What the battle world needs of the enemies' side, made by hand: standing enemies, and the
// board's grid where the scene does not bake one.
class ProjectileBattleTest : public BattleFixture {
protected:
    Engine::Ecs::World& World() { return Rt().GetModule<Engine::Ecs::World>(); }
    void AddGrid() {
        auto& e = World().Entities();
        const Engine::Ecs::QueryDesc baked =
            Engine::Ecs::QueryDesc().WithAll<Components::Grids::NodeSpawnData>();
        // Adding a grid beside a baked one would leave two of them in the world, so the hand-made
        // one is only a fallback.
        if (!Engine::Ecs::EntityQuery(e, baked).ToEntityArray().empty()) {
            return;  // the scene's battle world bakes its own grid
        }
        const Engine::Ecs::Entity grid = e.CreateEntity();
        e.AddComponent(grid, Components::Grids::NodeSpawnData{{}, 7, 7, 1.1f, {-3.3f, -6.9f, 0}});
    }
    // Gives an enemy what targeting and damage work on: the tag, a position, a grid cell, health
    // and a buffer for incoming damage. Nothing added here sets it moving, so tests can compare a
    // shot's target with the exact position they passed in.
    Engine::Ecs::Entity AddEnemy(Engine::Float3 at) {
        using namespace Components::Generals;
        auto& e = World().Entities();
        const Engine::Ecs::Entity enemy = e.CreateEntity();
        e.AddComponent<Components::Enemies::EnemyTag>(enemy);
        e.AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(at));
        e.AddComponent(enemy, EntityGridData{});
        e.AddComponent(enemy, HealthData{1000, 1000});
        e.AddBuffer<TakeDamageBuffer>(enemy);
        return enemy;
    }
    float HealthOf(Engine::Ecs::Entity enemy) {
        return World()
            .Entities()
            .GetComponent<Components::Generals::HealthData>(enemy)
            .CurrentHealth;
    }
    std::vector<Engine::Ecs::Entity> Projectiles() {
        return Engine::Ecs::EntityQuery(
                   World().Entities(),
                   Engine::Ecs::QueryDesc().WithAll<Components::Projectiles::ProjectileTag>())
            .ToEntityArray();
    }
    // Looks through two scenes, the active one and the one kept across loads, and counts only
    // effects whose whole parent chain is active, so effects resting in a pool do not count.
    int EffectsShowing() {
        int showing = 0;
        for (auto* fx : Rt().Scenes().ActiveScene()->FindAll<Controllers::SoldierFxController>()) {
            showing += fx->Owner().ActiveInHierarchy() ? 1 : 0;
        }
        // The pools live in the scene kept across loads.
        for (auto* fx :
             Rt().Scenes().PersistentScene().FindAll<Controllers::SoldierFxController>()) {
            showing += fx->Owner().ActiveInHierarchy() ? 1 : 0;
        }
        return showing;
    }
    // Covers everything since the record was last cleared, so clear it first when earlier sounds
    // could match.
    bool Played(const std::string& clip) {
        for (const auto& record : Audio().Played()) {
            if (record.clip == clip) {
                return true;
            }
        }
        return false;
    }
    // Two neighbouring cards of the inner board, the first a soldier that fires a projectile.
    bool FindSoldierChain(Engine::Int2& soldier, Engine::Int2& next) {
        // Scans column by column and settles on the first shooting soldier: the answer then
        // depends on that one's neighbour, and no further soldier is tried. Both output cells may
        // have been written even when the result is false.
        for (int x = 2; x <= 4; ++x) {
            for (int y = 2; y <= 4; ++y) {
                auto* card = CardAt(x, y);
                const auto kind =
                    card ? card->SoldierDataContainer()->SoldierType() : Enums::SoldierType::None;
                if (kind != Enums::SoldierType::HumanWarrior &&
                    kind != Enums::SoldierType::ElfArcher && kind != Enums::SoldierType::Wizard) {
                    continue;
                }
                soldier = {x, y};
                // The neighbour is the cell to the right, or to the left from the last column: 2
                // goes to 3, 3 to 4, and 4 back to 3, so the drag stays on the inner board.
                next = {x == 4 ? 3 : x + 1, y};
                return CardAt(next.x, next.y) != nullptr;
            }
        }
        return false;
    }
};

TEST_F(ProjectileBattleTest, APoppedSoldierFiresAtTheNearestEnemyAndTheHitShowsAndSounds) {
    // Seeded before the shop is reached, so the cards on the board are drawn the same way in each
    // run. The source is declared first because it must outlive the scope that refers to it.
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    ReachTheFirstShop();
    Click(CentreOf("FightButton"));
    ASSERT_EQ(State(), GameState::Start);
    Frames(70);
    AddGrid();
    const Engine::Ecs::Entity near = AddEnemy({0.5f, 3.0f, 0});
    const Engine::Ecs::Entity far = AddEnemy({-3.0f, 6.5f, 0});
    // The systems get one pass over the new enemies before anything is fired at them.
    Frames(1);

    Engine::Int2 soldier;
    Engine::Int2 next;
    ASSERT_TRUE(FindSoldierChain(soldier, next));
    // Drops the sounds of the shop and of the fight's start, so that only this volley can satisfy
    // the sound check below.
    Audio().ClearRecord();
    // Press, move and release each get their own frames, so the board sees a drag from one card to
    // the next and not three events at once.
    Mouse(SDL_MOUSEBUTTONDOWN, ScreenOfCell(soldier.x, soldier.y));
    Frames(1);
    Mouse(SDL_MOUSEMOTION, ScreenOfCell(next.x, next.y));
    Frames(2);
    Mouse(SDL_MOUSEBUTTONUP, ScreenOfCell(next.x, next.y));
    ASSERT_TRUE(Rt().RunUntil([&] { return !Projectiles().empty(); }, 60)) << "the card fired";
    const Engine::Ecs::Entity shot = Projectiles()[0];
    auto& e = World().Entities();
    // An exact comparison works because the target is the enemy's own position; aiming at the far
    // enemy would give -3.0 and 6.5 instead.
    EXPECT_EQ(e.GetComponent<Components::Projectiles::ProjectileData>(shot).Target,
              (Engine::Float3{0.5f, 3.0f, 0}))
        << "at the nearest enemy";
    ASSERT_TRUE(e.HasComponent<Components::Projectiles::ProjectileVisualReference>(shot));
    auto* view =
        e.GetComponent<Components::Projectiles::ProjectileVisualReference>(shot).Reference.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy()) << "drawn";
    Frames(6);
    Shot("volley");

    ASSERT_TRUE(Rt().RunUntil([&] { return HealthOf(near) < 1000.0f; }, 240)) << "it hit";
    EXPECT_EQ(HealthOf(far), 1000.0f);
    EXPECT_GT(EffectsShowing(), 0) << "the hit shows its effect";
    // Which sound is heard depends on the kind of soldier found on the board, so either one will
    // do.
    EXPECT_TRUE(Played("EnemyOneDamage") || Played("Explosive")) << "and sounds";
    Frames(2);
    Shot("hit");
}

TEST_F(ProjectileBattleTest, ASpellExplodesAmongEnemiesAndWallDamageShakesTheCamera) {
    ReachTheFirstShop();
    Click(CentreOf("FightButton"));
    Frames(70);
    AddGrid();
    const Engine::Ecs::Entity a = AddEnemy({1.0f, 3.0f, 0});
    const Engine::Ecs::Entity b = AddEnemy({1.6f, 3.4f, 0});
    Frames(1);
    // Raised straight on the event bus, so this test needs no particular card on the board.
    Helpers::Events::PlayerTriggerAttackEvent spell;
    spell.SpawnPosition = {0, -3.0f, 0};
    spell.Damage = 30;
    spell.MoveSpeed = 8;
    spell.IsOneTarget = true;
    spell.IsExplosive = true;
    spell.ProjectileName = Enums::ProjectileName::OnlyOneTargetAndExplosiveProjectile;
    Helpers::Events::EventBus<Helpers::Events::PlayerTriggerAttackEvent>::Raise(spell);
    ASSERT_TRUE(Rt().RunUntil([&] { return HealthOf(a) < 1000.0f; }, 240));
    // 1000 less the spell's 30 is 970 for both. The neighbour stands about 0.72 away and takes the
    // full damage, not a share that shrinks with distance. Both are read with no frame between, so
    // the blast must have reached them together.
    EXPECT_EQ(HealthOf(a), 970.0f);
    EXPECT_EQ(HealthOf(b), 970.0f) << "the blast caught its neighbour";
    EXPECT_TRUE(Played("Explosive"));
    Frames(6);
    Shot("explosion");

    Engine::Transform& camera = Engine::Camera::Main()->GetTransform();
    const Engine::Float3 rest = camera.LocalPosition();
    Helpers::Events::PlayerHealthEvent health;
    // Two events make a fall of 8, from 100 to 92, whatever health the wall had before the test.
    health.CurrentHealth = 100;
    Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Raise(health);
    health.CurrentHealth = 92;
    Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Raise(health);
    Frames(3);
    EXPECT_NE(camera.LocalPosition(), rest) << "the wall was hit: the camera shakes";
    Frames(40);
    // The rest position has to be restored exactly; a remainder left by each shake would add up
    // over a battle.
    EXPECT_EQ(camera.LocalPosition(), rest);
}

}  // namespace
}  // namespace Quillbarrow::Tests
