/*
 * Checks that a battle scene and the default world work together over real frames. The world is
 * created first, then a scene whose SubScene component has its objects baked into it, then a state
 * event is raised and two frames are run. Loading another scene must take the baked entities away
 * but leave the world in place.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Ecs/Baking/SubScene.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Ecs/Authorings/GameBakers.h"
#include "Scripts/Ecs/Authorings/Generals/StateListenerAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileSpawnerAuthoring.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Generals;
using Engine::Ecs::QueryDesc;

class DefaultWorldTests : public RuntimeFixture {};

// The spawner is a child of the object that holds the SubScene, so it is baked with that tree. The
// bakers are shared, and this call's reference is handed on to the component.
void BuildBattle(Engine::Scene& scene, std::shared_ptr<const Engine::Ecs::BakerRegistry> bakers) {
    Engine::GameObject& root = scene.CreateObject("Battle");
    root.AddComponent<Engine::Ecs::SubScene>(std::move(bakers));
    Engine::GameObject& spawner = root.CreateChild("ProjectileSpawner");
    spawner.AddComponent<Authorings::Generals::StateListenerAuthoring>();
    spawner.AddComponent<Authorings::Projectiles::ProjectileSpawnerAuthoring>().Template =
        Engine::ObjectTemplate("Projectile", [](Engine::GameObject& projectile) {
            projectile.AddComponent<Authorings::Projectiles::ProjectileAuthoring>();
        });
}

TEST_F(DefaultWorldTests, TheBattleSceneLivesInTheDefaultWorldWhichFollowsTheGameState) {
    Engine::Ecs::World& world = Systems::GameSystemSchedule::CreateDefaultWorld(Rt());
    ASSERT_EQ(&Engine::Ecs::World::Default(), &world);
    auto bakers = Authorings::GameBakers::CreateRegistry();
    // The builder captures the bakers by value, so it keeps them alive for as long as it is
    // stored.
    LoadScene(
        "Game", [bakers](Engine::Scene& scene) { BuildBattle(scene, bakers); }, 1);

    // Scene code raises the state before the world's update of the same frame.
    Helpers::Events::GameStateEvent start;
    start.GameState = Enums::GameState::Start;
    Helpers::Events::EventBus<Helpers::Events::GameStateEvent>::Raise(start);
    Frames(2);

    // WithDisabled asks for a pause tag that is present but switched off, so together with the
    // enabled play tag this matches a spawner that is playing.
    Engine::Ecs::EntityQuery playing(
        world.Entities(), QueryDesc()
                              .WithAll<Components::Projectiles::ProjectileSpawnTag, PlayStateTag>()
                              .WithDisabled<PauseStateTag>());
    EXPECT_EQ(playing.CalculateEntityCount(), 1u);
    Engine::Ecs::EntityQuery projectiles(
        world.Entities(), QueryDesc().WithAll<Components::Projectiles::ProjectileTag>());
    EXPECT_EQ(projectiles.CalculateEntityCount(), 0u) << "only the template exists";

    LoadScene(
        "Menu", [](Engine::Scene&) {}, 0);
    // The count includes the projectile template, so nothing baked from the battle scene may stay
    // behind once the menu has replaced it.
    EXPECT_EQ(world.Entities().LiveEntityCount(), 0u);
    EXPECT_EQ(&Engine::Ecs::World::Default(), &world) << "the world outlives the scene";
}

}  // namespace
}  // namespace Quillbarrow::Tests
