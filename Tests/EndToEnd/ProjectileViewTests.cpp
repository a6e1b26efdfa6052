/*
 * Checks the drawn side of projectiles without the whole game: a real entity world, pools and
 * managers are set up from the authored content, and time moves only when a test steps frames. A
 * shot is a request placed in the spawner's buffer; the next frame turns it into a projectile
 * entity with a pooled view, and a hit borrows an effect and plays a sound. Tests follow the views
 * and effects out of their pools and back, also when a view model is missing or the battle scene
 * is unloaded. The last test needs no runtime and covers how faulty content entries are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scenes/Projectiles/ProjectileViewContent.h"
#include "Scripts/Concretes/Controllers/ElfArcherProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/ElfSoldierFxController.h"
#include "Scripts/Concretes/Controllers/WizardSoldierFxController.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Managers/ParticleManager.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/Managers/ProjectileManager.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnEntityData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualInitTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualReference.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/Scripts/TestSupport/ProjectileTemplate.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Projectiles;
using namespace Components::Generals;
using Engine::Float3;
using Engine::Ecs::Entity;
using Enums::ProjectileName;
using Enums::SoundName;

// Stands in for the sound service and keeps each request in order, so tests can count sounds
// without an audio device.
class RecordingSound final : public Abstracts::Services::ISoundService {
public:
    void Play(SoundName soundName) override { Played.push_back(soundName); }
    std::vector<SoundName> Played;
};

// The battle's projectile views over the real world, pools and managers, from the authored
// content, on the fake clock.
class ProjectileViewTests : public RuntimeFixture {
protected:
    // The world exists before the battle scene loads, and the scene's managers exist before Start
    // is raised, so they can hear it. The final frame lets the systems run once, after which the
    // tests may fire. All members are built before this body runs, so handing the sound recorder
    // to the managers here is fine.
    ProjectileViewTests() : _world(&Systems::GameSystemSchedule::CreateDefaultWorld(Rt())) {
        Rt().EmplaceModule<Engine::Scheduler>();
        LoadBattle("Game", Authored());
        auto& e = Entities();
        const Entity grid = e.CreateEntity();
        e.AddComponent(grid, Components::Grids::NodeSpawnData{{}, 7, 7, 1.0f, {}});
        _spawner = e.CreateEntity();
        e.AddComponent<ProjectileSpawnTag>(_spawner);
        e.AddComponent(_spawner, ProjectileSpawnEntityData{Tests::MakeProjectileTemplate(e)});
        e.AddBuffer<ProjectileSpawnDataBuffer>(_spawner);
        e.AddComponent<InitStateTag>(_spawner);
        RaiseStart();
        Frames(1);
    }

    // A file that cannot be read gives an empty string here and no failure of its own; the trouble
    // shows only in the tests that use the content.
    static std::string Authored() {
        return Engine::Resources(QB_SOURCE_CONTENT_DIR)
            .ReadText(Scenes::Projectiles::ProjectileViewContent::Path)
            .value_or("");
    }

    // May be called again during a test to swap the battle's content. The entity world and the
    // spawner belong to the fixture and carry on; the projectile and particle managers are made
    // anew for each scene.
    void LoadBattle(const std::string& name, const std::string& content) {
        LoadScene(name, [this, content](Engine::Scene& scene) {
            using Scenes::Projectiles::ProjectileViewContent;
            const auto views = ProjectileViewContent::ReadModels(content);
            Managers::PoolManager::Authored pools;
            ProjectileViewContent::ReadTemplates(content, nullptr).FillPools(pools);
            // The pools outlive their first scene, so a later load finds them in place and must
            // not create a second set.
            if (!Managers::PoolManager::Instance()) {
                scene.CreateObject("PoolManager")
                    .AddComponent<Managers::PoolManager>(pools)
                    .Constructor(Rt().Scenes());
            }
            scene.CreateObject("ProjectileManager")
                .AddComponent<Managers::ProjectileManager>(views.ProjectileModels);
            scene.CreateObject("ParticleManager")
                .AddComponent<Managers::ParticleManager>(views.ParticleModels)
                .Constructor(_sound);
        });
    }

    Engine::Ecs::EntityManager& Entities() { return _world->Entities(); }
    static void RaiseStart() {
        Helpers::Events::GameStateEvent start;
        start.GameState = Enums::GameState::Start;
        Helpers::Events::EventBus<Helpers::Events::GameStateEvent>::Raise(start);
    }

    // Only queues the request; no projectile exists until the next frame has run. The explosive
    // flag also decides the one-shot flag, as its opposite.
    void Fire(ProjectileName name, Float3 at, bool explosive = false) {
        ProjectileSpawnDataBuffer request;
        request.SpawnPosition = at;
        request.Damage = 1;
        request.MoveSpeed = 3;
        request.IsOwnerPlayer = true;
        request.IsMoveForward = true;
        request.IsOneShot = !explosive;
        request.IsExplosive = explosive;
        request.ProjectileName = name;
        Entities().GetBuffer<ProjectileSpawnDataBuffer>(_spawner).Add(request);
    }

    Entity AddEnemy(Float3 at) {
        auto& e = Entities();
        const Entity enemy = e.CreateEntity();
        e.AddComponent<Components::Enemies::EnemyTag>(enemy);
        e.AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(at));
        e.AddComponent(enemy, EntityGridData{});
        e.AddComponent(enemy, HealthData{100, 100});
        e.AddBuffer<TakeDamageBuffer>(enemy);
        return enemy;
    }

    std::vector<Entity> Projectiles() {
        return Engine::Ecs::EntityQuery(Entities(),
                                        Engine::Ecs::QueryDesc().WithAll<ProjectileTag>())
            .ToEntityArray();
    }
    // How many views of this type rest in their pool. Minus one means there is no such pool, which
    // differs from 0 for an empty one.
    template <class T>
    static int Waiting() {
        auto* pool = Managers::PoolManager::Instance()->PoolOf(typeid(T));
        return pool ? pool->Count() : -1;
    }
    // How many views of this type are out of their pool, told by their being active. The search
    // covers the scene the pool manager lives in, so it still works after the battle scene has
    // gone.
    template <class T>
    static int Lent() {
        int lent = 0;
        for (T* view :
             Managers::PoolManager::Instance()->Owner().GetScene().template FindAll<T>()) {
            lent += view->Owner().ActiveSelf() ? 1 : 0;
        }
        return lent;
    }

    // Refers to the world made for the runtime; the fixture does not delete it.
    Engine::Ecs::World* _world;
    RecordingSound _sound;
    Entity _spawner;
};

TEST_F(ProjectileViewTests, AViewFollowsItsProjectileAndGoesHomeInTheFrameItDies) {
    Fire(ProjectileName::DirectAndHitOneProjectile, {1, -3, 0});
    Frames(1);
    ASSERT_EQ(Projectiles().size(), 1u);
    const Entity p = Projectiles()[0];
    auto* view = Entities().GetComponent<ProjectileVisualReference>(p).Reference.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<Controllers::ElfArcherProjectileVisualController*>(view), nullptr);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    // The view must be in place in the frame it appears, or it would be drawn for one frame
    // wherever its last use left it.
    EXPECT_EQ(view->GetTransform().Position(), (Float3{1, -3, 0})) << "placed in its spawn frame";
    Frames(30);
    EXPECT_EQ(view->GetTransform().Position(),
              Entities().GetComponent<Engine::Ecs::LocalTransform>(p).Position);
    // Without this the comparison above would also pass if neither the projectile nor its view had
    // moved.
    EXPECT_GT(view->GetTransform().Position().y, -3.0f);

    // Enabling the tag is how a projectile is marked to die. The view pointer stays usable
    // afterwards because the view is put back in its pool, not destroyed.
    Entities().SetComponentEnabled<DestroyTag>(p, true);
    Frames(1);
    EXPECT_FALSE(Entities().Exists(p)) << "no husk is left";
    EXPECT_FALSE(view->Owner().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(Lent<Controllers::ElfArcherProjectileVisualController>(), 0);
}

TEST_F(ProjectileViewTests, OneEffectPerNameAndSpotAFrameEachWithItsSoundForASecond) {
    const Float3 spot{0, 2, 0};
    AddEnemy(spot);
    Frames(1);
    // Taken before the shots, to be compared with the pool once the effects have come back.
    const int waiting = Waiting<Controllers::ElfSoldierFxController>();
    // Two arrows onto one enemy, and a spell exploding on it, all in one frame: they hit in the
    // frame after their spawn, once their cell is known.
    Fire(ProjectileName::DirectAndHitOneProjectile, spot);
    Fire(ProjectileName::DirectAndHitOneProjectile, spot);
    Fire(ProjectileName::OnlyOneTargetAndExplosiveProjectile, spot, true);
    Frames(1);
    EXPECT_TRUE(_sound.Played.empty());
    Frames(1);
    // Sorted because the order of the two sounds within the frame does not matter. Three hits give
    // two sounds: the two arrows share a name and a spot, and the spell has a name of its own.
    std::sort(_sound.Played.begin(), _sound.Played.end());
    EXPECT_EQ(_sound.Played,
              (std::vector<SoundName>{SoundName::EnemyOneDamage, SoundName::Explosive}));
    EXPECT_EQ(Lent<Controllers::ElfSoldierFxController>(), 1) << "one effect for both arrows";
    EXPECT_EQ(Lent<Controllers::WizardSoldierFxController>(), 1);
    // These two steps close in on the 1000 ms from both sides: the effect still shows 58 frames
    // after the hit and is gone after 61.
    Frames(58);
    EXPECT_EQ(Lent<Controllers::ElfSoldierFxController>(), 1) << "still showing";
    Frames(3);
    EXPECT_EQ(Lent<Controllers::ElfSoldierFxController>(), 0) << "back after 1000 ms";
    EXPECT_EQ(Lent<Controllers::WizardSoldierFxController>(), 0);
    // At least as many, because a pool that had to make a new effect for the hit ends up holding
    // more than before.
    EXPECT_GE(Waiting<Controllers::ElfSoldierFxController>(), waiting);
}

TEST_F(ProjectileViewTests, ANameWithoutAModelIsWarnedAboutAndItsHuskStillGoes) {
    std::string content = Authored();
    // The text must match the content file character for character, spacing included. The trailing
    // comma is removed with the entry so that the rest of the list stays valid; if the file is
    // laid out differently, the check below stops the test.
    const std::string arrow =
        "{ \"ProjectileName\": \"DirectAndHitOneProjectile\", \"Template\": "
        "\"ElfArcherProjectileVisualController\" },";
    const auto at = content.find(arrow);
    ASSERT_NE(at, std::string::npos);
    content.erase(at, arrow.size());
    LoadBattle("Game without arrows", content);
    // The new scene's managers did not hear the Start raised by the constructor, so it is raised
    // again for them.
    RaiseStart();
    Frames(1);
    Fire(ProjectileName::DirectAndHitOneProjectile, {0, -2, 0});
    Fire(ProjectileName::DirectAndHitOneProjectile, {1, -2, 0});
    Frames(2);
    ASSERT_EQ(Projectiles().size(), 2u);
    // Two shots of the same name give one warning: a missing model is reported once per name, not
    // once per projectile.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 1)
        << "ProjectileManager: projectile DirectAndHitOneProjectile has no view model";
    EXPECT_TRUE(Logs().Contains("DirectAndHitOneProjectile has no view model"));
    // Kept as a list of its own because a fresh query could not show what became of these two
    // entities once they are gone.
    const std::vector<Entity> unseen = Projectiles();
    for (Entity p : unseen) {
        EXPECT_FALSE(Entities().HasComponent<ProjectileVisualReference>(p));
        Entities().SetComponentEnabled<DestroyTag>(p, true);
    }
    Frames(1);
    for (Entity p : unseen) {
        EXPECT_FALSE(Entities().Exists(p)) << "no husk is left behind";
    }
}

TEST_F(ProjectileViewTests, ManagersLeaveWithTheirSceneAndEffectsStillGoHome) {
    const Float3 spot{0, 2, 0};
    AddEnemy(spot);
    Frames(1);
    Fire(ProjectileName::DirectAndHitOneProjectile, spot);
    // Two frames, one to spawn the arrow and one for it to hit, leave the effect out of its pool
    // when the scene changes.
    Frames(2);
    ASSERT_EQ(Lent<Controllers::ElfSoldierFxController>(), 1);
    auto* pools = Managers::PoolManager::Instance();
    LoadScene(
        "Menu", [](Engine::Scene&) {}, 0);  // the battle goes; the pools stay
    EXPECT_EQ(Managers::ProjectileManager::Instance(), nullptr);
    EXPECT_EQ(Managers::ParticleManager::Instance(), nullptr);
    ASSERT_EQ(Managers::PoolManager::Instance(), pools);
    // 70 frames pass the effect's 1000 ms with its manager already gone, so the way home may not
    // depend on that manager or on the battle scene.
    Frames(70);
    EXPECT_EQ(Lent<Controllers::ElfSoldierFxController>(), 0) << "its wait ended, home it went";
}

}  // namespace
}  // namespace Quillbarrow::Tests

namespace Quillbarrow::Tests {
namespace {

// Each faulty entry breaks one rule: a name of None, an effect class where a projectile view
// belongs, an unknown name, and an unknown template. One bad entry must not cost the good one
// beside it.
TEST(ProjectileViewContentTests, BadEntriesAreReportedWithFileAndFieldAndLeftOut) {
    // The capture has to exist before the content is read, or the messages would be missed.
    Engine::LogCapture log;
    const auto content = Scenes::Projectiles::ProjectileViewContent::ReadModels(R"({
        "_projectileModels": [
            { "ProjectileName": "None", "Template": "ElfArcherProjectileVisualController" },
            { "ProjectileName": "DirectAndHitOneProjectile", "Template": "ElfSoldierFxController" },
            { "ProjectileName": "Arrow", "Template": "ElfArcherProjectileVisualController" },
            { "ProjectileName": "ContinueHitForwardProjectile",
              "Template": "HumanWarriorProjectileVisualController" }
        ],
        "_particleModels": [
            { "ProjectileName": "ContinueHitForwardProjectile", "Template": "Sparkles" }
        ]
    })");
    ASSERT_EQ(content.ProjectileModels.size(), 1u) << "only the well-formed entry is kept";
    EXPECT_EQ(content.ProjectileModels[0].ProjectileName,
              Enums::ProjectileName::ContinueHitForwardProjectile);
    EXPECT_TRUE(content.ParticleModels.empty());
    const std::string file = Scenes::Projectiles::ProjectileViewContent::Path;
    // The index is the entry's place in the source list, counted from 0, so it points to the right
    // entry even when others are dropped. The reader receives only text, so the file name in the
    // message is the content's fixed path.
    EXPECT_TRUE(log.Contains(file + ": _projectileModels[0].ProjectileName"));
    EXPECT_TRUE(log.Contains(file + ": _projectileModels[1].Template"))
        << "an effect class cannot draw a projectile";
    EXPECT_TRUE(log.Contains(file + ": _projectileModels[2].ProjectileName"));
    EXPECT_TRUE(log.Contains(file + ": _particleModels[0].Template"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
