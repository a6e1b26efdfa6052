/*
 * Checks the conversion of authored scene objects into entities. Bakers registered for authoring
 * components run over an object hierarchy, obtain an entity for each object and attach plain data
 * to it; a template referenced by a component becomes a prefab entity. The first test drives a
 * baking context by hand with a predictable random source, so the values reveal the order of
 * baking. The others go through a SubScene in a running runtime, where the entities belong to the
 * default world and disappear with their scene.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Engine/Ecs/Baking/BakerRegistry.h"
#include "Engine/Ecs/Baking/BakingContext.h"
#include "Engine/Ecs/Baking/SubScene.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Tests/Engine/Ecs/TestComponents.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

using namespace Testing;

// Keeps the entity next to a value derived from it, so a test can verify that the baker was given
// the real entity and not a placeholder to be patched later.
struct Seed {
    int value = 0;
    Entity self;
};
struct Spawner {
    Entity templateEntity;
};

class SeedAuthoring : public Component {
public:
    class SeedBaker final : public Baker<SeedAuthoring> {
        void Bake(const SeedAuthoring&) const override {
            // The entity has to be obtained first, since its index and version go into the
            // component's value.
            const Entity entity = GetEntity(TransformUsage::Dynamic);
            AddComponent(entity,
                         Seed{Random().Range(0, 20000) + entity.Index + entity.Version, entity});
        }
    };
};

class SpawnerAuthoring : public Component {
public:
    ObjectTemplate Template;
    class SpawnerBaker final : public Baker<SpawnerAuthoring> {
        void Bake(const SpawnerAuthoring& authoring) const override {
            // With usage None the spawner's entity gets no LocalTransform, unlike the Dynamic
            // ones.
            const Entity entity = GetEntity(TransformUsage::None);
            // Asking for an entity by template bakes that template at this point, before the
            // spawner's child objects are reached.
            AddComponent(entity, Spawner{GetEntity(authoring.Template, TransformUsage::Dynamic)});
        }
    };
};

class CountingSource final : public IRandomSource {
public:
    // Ignores the upper bound and counts calls: with a minimum of 0 the first call gives 100 and
    // the second 200. Each value therefore tells which baker drew first.
    int Range(int minInclusive, int) override { return minInclusive + 100 * ++_calls; }
    float Value() override { return 0.0f; }

private:
    int _calls = 0;
};

// Returned as a shared pointer because a SubScene takes the registry that way, while the first
// test merely borrows it by reference.
std::shared_ptr<BakerRegistry> MakeRegistry() {
    auto registry = std::make_shared<BakerRegistry>();
    registry->Register<SeedAuthoring::SeedBaker>();
    registry->Register<SpawnerAuthoring::SpawnerBaker>();
    return registry;
}

TEST(BakingTests, BakersSeeTheirEntityAndTheInjectedSourceAndTemplatesBecomePrefabs) {
    EntityManager entities;
    Scene scene("Authored", -1);
    GameObject& spawnerObject = scene.CreateObject("Spawner");
    auto& spawner = spawnerObject.AddComponent<SpawnerAuthoring>();
    spawner.Template = ObjectTemplate("Enemy", [](GameObject& root) {
        // The unusual height of 9 marks the prefab, so its transform can be told from that of the
        // seeded child.
        root.GetTransform().SetLocalPosition({0, 9, 0});
        root.AddComponent<SeedAuthoring>();
    });
    GameObject& seeded = spawnerObject.CreateChild("Seeded");
    seeded.GetTransform().SetLocalPosition({1, 2, 0});
    seeded.AddComponent<SeedAuthoring>();

    CountingSource random;
    auto registry = MakeRegistry();
    BakingContext context(entities, *registry, random);
    context.BakeHierarchy(spawnerObject);

    // Two scene objects give three entities; the extra one comes from the template.
    ASSERT_EQ(context.MadeEntities().size(), 3u);
    const Entity spawnerEntity = context.MadeEntities()[0];
    EXPECT_FALSE(entities.HasComponent<LocalTransform>(spawnerEntity));
    const Entity prefab = entities.GetComponent<Spawner>(spawnerEntity).templateEntity;
    EXPECT_TRUE(entities.HasComponent<Prefab>(prefab));
    EXPECT_EQ(entities.GetComponent<LocalTransform>(prefab).Position.y, 9.0f);
    // The prefab holds the first draw, 100, and the child below the second, 200, which shows that
    // the template was baked before the child.
    EXPECT_EQ(entities.GetComponent<Seed>(prefab).value, 100 + prefab.Index + prefab.Version);
    EXPECT_EQ(entities.GetComponent<Seed>(prefab).self, prefab);

    // The child is last, after the spawner's entity and the prefab made while the spawner was
    // baked.
    const Entity child = context.MadeEntities()[2];
    EXPECT_EQ(entities.GetComponent<Seed>(child).value, 200 + child.Index + child.Version);
    EXPECT_EQ(entities.GetComponent<LocalTransform>(child).Position.x, 1.0f);

    // Two entities carry a Seed, but the query passes over the one marked Prefab, leaving a count
    // of 1.
    EntityQuery seeds(entities, QueryDesc().WithAll<Seed>());
    EXPECT_EQ(seeds.CalculateEntityCount(), 1u) << "the template is not counted";
}

class SubSceneTests : public Tests::RuntimeFixture {};

TEST_F(SubSceneTests, EntitiesLiveAsLongAsTheirScene) {
    // The world has to be in place before the scene loads, because the SubScene bakes into it
    // during the load.
    World& world = Rt().EmplaceModule<World>();
    auto registry = MakeRegistry();
    LoadScene("Battle", [registry](Scene& scene) {
        GameObject& root = scene.CreateObject("World");
        // The lambda holds its own share of the registry, so the registry stays alive while the
        // scene is built.
        root.AddComponent<SubScene>(registry);
        root.CreateChild("Seeded").AddComponent<SeedAuthoring>();
    });
    EntityQuery seeds(world.Entities(), QueryDesc().WithAll<Seed>());
    EXPECT_EQ(seeds.CalculateEntityCount(), 1u);
    LoadScene("Empty", [](Scene&) {});
    EXPECT_EQ(seeds.CalculateEntityCount(), 0u);
    // Wider than the query above: it also counts entities that have no Seed, so nothing baked may
    // be left behind.
    EXPECT_EQ(world.Entities().LiveEntityCount(), 0u);
}

// No world module is added here. The load must complete without throwing, and the logged error
// names the object that was not baked.
TEST_F(SubSceneTests, WithoutADefaultWorldTheSceneStillLoadsAndSaysWhy) {
    LoadScene("Battle", [](Scene& scene) {
        scene.CreateObject("World").AddComponent<SubScene>(MakeRegistry());
    });
    EXPECT_TRUE(Logs().Contains(LogLevel::Error,
                                "SubScene World: the runtime has no default world; its objects "
                                "are not baked."));
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
