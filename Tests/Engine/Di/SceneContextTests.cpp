/*
 * Checks how a scene's context fills components with services. A test builds a scene inside
 * LoadScene, adding a context whose installer registers bindings; loading then creates the
 * non-lazy services, injects the components and wakes the active ones. Afterwards the test
 * compares the pointers that clients received with what the container resolves, and the shared
 * event log with the expected order. Later tests cover objects made from templates during play,
 * services of the runtime itself, and a table of faulty set-ups that must fail the load with a
 * telling message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Di/InjectionError.h"
#include "Engine/Di/SceneContext.h"
#include "Tests/Engine/Di/DiTestTypes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Di {
namespace {

using namespace Engine;
using Strings = std::vector<std::string>;

// Meant for use inside a LoadScene callback. The context and its installer share one object, and
// the bindings are in force once the load has finished, so tests resolve from the container after
// that.
SceneContext& AddContext(Scene& scene, std::function<void(Container&)> install) {
    auto& object = scene.CreateObject("SceneContext");
    auto& context = object.AddComponent<SceneContext>(scene);
    object.AddComponent<TestInstaller>(std::move(install));
    return context;
}

// The template arguments are the interface, the implementation and then the constructor's
// dependencies. ISaveLoadService is bound before the Dal it needs, which is fine because
// dependencies are looked up when a service is built, not when it is bound. The hierarchy and
// resource bindings are lazy, so a scene without a grid still loads if nobody asks for one.
void BindEverything(Container& container) {
    container.BindFromComponentInHierarchy<IGridService, GridManager>();
    container.BindFromComponentInHierarchy<ISoundService, SoundManager>();
    container.BindNew<ISaveLoadService, SaveLoadManager, IDataSaveLoadDal>(
        BindingCreation::NonLazy);
    container.BindNew<IDataSaveLoadDal, DataSaveLoadDal>(BindingCreation::NonLazy);
    container.BindResource<IWalletData, WalletData>("Wallets/Wallet");
}

long Count(const Strings& events, const std::string& event) {
    return std::count(events.begin(), events.end(), event);
}

class SceneContextTest : public RuntimeFixture {
protected:
    // The log is static and survives from test to test, so it is emptied before each one.
    SceneContextTest() { Events().clear(); }
};

TEST_F(SceneContextTest, InjectsBaseAndDerivedMethodsOfEveryComponentBeforeAnyAwake) {
    GridManager* grid = nullptr;
    SoundManager* sound = nullptr;
    DerivedClient* hidden = nullptr;
    BaseClient* visible = nullptr;
    LoadScene("S", [&](Scene& scene) {
        AddContext(scene, BindEverything);
        auto& managers = scene.CreateObject("Managers");
        // The grid sits below an inactive parent to show that the hierarchy lookup reaches
        // inactive objects as well.
        managers.SetActive(false);
        grid = &managers.CreateChild("Grid").AddComponent<GridManager>();
        sound = &scene.CreateObject("Sound").AddComponent<SoundManager>();
        auto& inactive = scene.CreateObject("Inactive");
        inactive.SetActive(false);
        hidden = &inactive.AddComponent<DerivedClient>("hidden");
        visible = &scene.CreateObject("Visible").AddComponent<BaseClient>("visible");
    });

    // The non-lazy services come first, the Dal ahead of the manager that needs it. Injection
    // follows in hierarchy order, base method before derived. The hidden client is injected
    // although inactive, but it has no Awake entry.
    EXPECT_EQ(Events(),
              (Strings{"Dal built", "SaveLoadManager built", "hidden BaseClient::Constructor",
                       "hidden DerivedClient::Constructor", "visible BaseClient::Constructor",
                       "visible Awake"}));
    EXPECT_EQ(hidden->grid, grid);
    EXPECT_EQ(hidden->sound, sound);
    EXPECT_EQ(visible->sound, sound);
    ASSERT_NE(hidden->save, nullptr);
    // Compares addresses: the Dal inside the manager must be the container's own instance, not a
    // second one built for it.
    EXPECT_EQ(&hidden->save->Dal(), &Rt().Scenes()
                                         .ActiveScene()
                                         ->FindFirst<SceneContext>()
                                         ->GetContainer()
                                         .Resolve<IDataSaveLoadDal>());
    EXPECT_TRUE(Logs().Lines().empty());
}

TEST_F(SceneContextTest, EveryRequestInTheSceneGetsTheSingleInstance) {
    std::vector<DerivedClient*> clients;
    std::vector<WalletClient*> wallets;
    SceneContext* context = nullptr;
    LoadScene("S", [&](Scene& scene) {
        context = &AddContext(scene, BindEverything);
        scene.CreateObject("Grid").AddComponent<GridManager>();
        scene.CreateObject("Sound").AddComponent<SoundManager>();
        // Each object carries two clients, so every service is requested more than once and a
        // duplicate instance would show as differing pointers.
        for (const char* name : {"one", "two"}) {
            auto& object = scene.CreateObject(name);
            clients.push_back(&object.AddComponent<DerivedClient>(name));
            wallets.push_back(&object.AddComponent<WalletClient>());
        }
    });

    Container& container = context->GetContainer();
    EXPECT_EQ(clients[0]->sound, clients[1]->sound);
    EXPECT_EQ(clients[0]->sound, &container.Resolve<ISoundService>());
    EXPECT_EQ(clients[0]->save, clients[1]->save);
    EXPECT_EQ(Count(Events(), "SaveLoadManager built"), 1);
    // The resource is the runtime's shared object, not a copy.
    EXPECT_EQ(wallets[0]->wallet, wallets[1]->wallet);
    // LoadResource makes a new object on each call, so equal addresses mean that the runtime's
    // resources handed out the one already loaded.
    EXPECT_EQ(wallets[0]->wallet, Rt().GetResources().Load<WalletData>("Wallets/Wallet").get());
}

TEST_F(SceneContextTest, LazyBindingsAreLookedUpOnlyAtTheirFirstRequest) {
    SceneContext* context = nullptr;
    LoadScene("S", [&](Scene& scene) {
        // Nothing in this scene provides the grid or the wallet; no one asks for them.
        context = &AddContext(scene, [](Container& container) {
            container.BindFromComponentInHierarchy<IGridService, GridManager>();
            container.BindFromComponentInHierarchy<ISoundService, SoundManager>();
            container.BindNew<ISaveLoadService, SaveLoadManager, IDataSaveLoadDal>();
            container.BindNew<IDataSaveLoadDal, DataSaveLoadDal>();
            container.BindResource<IWalletData, WalletData>("Missing/Wallet");
        });
        scene.CreateObject("Sound").AddComponent<SoundManager>();
        scene.CreateObject("Client").AddComponent<BaseClient>("client");
    });
    // No "built" entry appears: without NonLazy, the save service waits for a request even though
    // its binding is complete.
    EXPECT_EQ(Events(), (Strings{"client BaseClient::Constructor", "client Awake"}));
    EXPECT_TRUE(Logs().Lines().empty());

    Events().clear();
    ISaveLoadService& save = context->GetContainer().Resolve<ISaveLoadService>();
    // The first request builds the whole chain, dependency first. The request after it returns the
    // same object and builds nothing.
    EXPECT_EQ(Events(), (Strings{"Dal built", "SaveLoadManager built"}));
    EXPECT_EQ(&save, &context->GetContainer().Resolve<ISaveLoadService>());
    // The missing grid, harmless during the load, becomes an error at the moment it is asked for.
    EXPECT_THROW((void)context->GetContainer().Resolve<IGridService>(), InjectionError);
}

TEST_F(SceneContextTest, ServicesOutliveTheScenesObjects) {
    LoadScene("S", [&](Scene& scene) {
        AddContext(scene, BindEverything);
        scene.CreateObject("Client").AddComponent<BaseClient>("client");
        scene.CreateObject("Sound").AddComponent<SoundManager>();
    });
    EXPECT_EQ(Count(Events(), "SaveLoadManager built"), 1);
    // Replacing the scene also ends its context's services. The manager's destructor writes the
    // last entry, after the client and the other objects have been used for the last time.
    LoadScene("Empty", [](Scene&) {});
    EXPECT_EQ(Events().back(), "SaveLoadManager released");
}

TEST_F(SceneContextTest, ObjectsCreatedDuringPlayAreNotInjected) {
    Scene& scene = LoadScene("S", [&](Scene& built) {
        AddContext(built, BindEverything);
        built.CreateObject("Sound").AddComponent<SoundManager>();
    });
    Frames(2);
    // Created directly on a live scene, without a template. Such an object wakes but does not pass
    // through injection, so its pointer stays null; Instantiate is the route that injects.
    auto& late = scene.CreateObject("Late").AddComponent<BaseClient>("late");
    Frames(1);
    EXPECT_EQ(late.sound, nullptr);
    EXPECT_EQ(Count(Events(), "late Awake"), 1);
    EXPECT_EQ(Count(Events(), "late BaseClient::Constructor"), 0);
}

// A client at the root and one on a child, the child made by a template of its own while the
// outer tree is built.
ObjectTemplate ClientTree(const std::string& name) {
    const ObjectTemplate child(
        "Child", [name](GameObject& root) { root.AddComponent<BaseClient>(name + ".child"); });
    // Everything is captured by value because the builder runs after this function has returned,
    // when its locals no longer exist.
    return ObjectTemplate(name, [name, child](GameObject& root) {
        root.AddComponent<DerivedClient>(name);
        Instantiate(child, root);
    });
}

void BindSoundOnly(Container& container) {
    container.BindFromComponentInHierarchy<ISoundService, SoundManager>();
}

TEST_F(SceneContextTest, ATemplateInstantiatedDuringPlayIsInjectedOnceBeforeAnyAwakeOfIt) {
    SoundManager* sound = nullptr;
    Scene& scene = LoadScene("S", [&](Scene& built) {
        AddContext(built, BindEverything);
        built.CreateObject("Grid").AddComponent<GridManager>();
        sound = &built.CreateObject("Sound").AddComponent<SoundManager>();
    });
    Frames(2);
    // Drops the entries from the load, including those of the non-lazy services, so that what
    // remains comes from Instantiate alone.
    Events().clear();
    GameObject& made = Instantiate(ClientTree("made"), scene);
    // The nested Instantiate neither injects nor wakes the child on its own. Both wait for the
    // outer tree to be complete, so the child has one injection entry and its Awake comes after
    // the injection of the whole tree.
    EXPECT_EQ(Events(),
              (Strings{"made BaseClient::Constructor", "made DerivedClient::Constructor",
                       "made.child BaseClient::Constructor", "made Awake", "made.child Awake"}));
    EXPECT_EQ(made.GetComponent<DerivedClient>()->sound, sound);
    EXPECT_NE(made.GetComponent<DerivedClient>()->save, nullptr);
    EXPECT_EQ(made.Child(0).GetComponent<BaseClient>()->sound, sound);
}

TEST_F(SceneContextTest, ATemplateInstantiatedUnderALiveObjectIsInjectedToo) {
    SoundManager* sound = nullptr;
    Scene& scene = LoadScene("S", [&](Scene& built) {
        AddContext(built, BindSoundOnly);
        sound = &built.CreateObject("Sound").AddComponent<SoundManager>();
        built.CreateObject("Parent");
    });
    Events().clear();
    const ObjectTemplate client("Client",
                                [](GameObject& root) { root.AddComponent<BaseClient>("under"); });
    // Roots are counted in creation order: the context is 0, Sound is 1 and Parent is 2. Adding
    // another root before Parent would shift this index.
    GameObject& made = Instantiate(client, scene.Root(2));
    EXPECT_EQ(made.GetComponent<BaseClient>()->sound, sound);
    EXPECT_EQ(Events(), (Strings{"under BaseClient::Constructor", "under Awake"}));
}

TEST_F(SceneContextTest, WhatIsMadeInThePersistentSceneTakesTheActiveScenesServices) {
    const ObjectTemplate client("Client",
                                [](GameObject& root) { root.AddComponent<BaseClient>("kept"); });
    SoundManager* first = nullptr;
    Scene& firstScene = LoadScene("First", [&](Scene& scene) {
        AddContext(scene, BindSoundOnly);
        first = &scene.CreateObject("Sound").AddComponent<SoundManager>();
    });
    GameObject& holder = firstScene.CreateObject("Holder");
    // Moves the holder out of the first scene so that it survives the loads below and can keep
    // serving as a parent.
    Rt().Scenes().DontDestroyOnLoad(holder);
    BaseClient& early = *Instantiate(client, holder).GetComponent<BaseClient>();
    EXPECT_EQ(early.sound, first);

    SoundManager* second = nullptr;
    LoadScene("Second", [&](Scene& scene) {
        AddContext(scene, BindSoundOnly);
        second = &scene.CreateObject("Sound").AddComponent<SoundManager>();
    });
    BaseClient& late = *Instantiate(client, holder).GetComponent<BaseClient>();
    EXPECT_EQ(late.sound, second);
    // The early client was filled from the first scene, whose sound manager is gone by now.
    // Injecting it again replaces that pointer with the second scene's service.
    holder.GetScene().InjectObject(early.Owner());
    EXPECT_EQ(early.sound, second);

    // A scene without a context has nothing to give.
    LoadScene("Bare", [](Scene&) {});
    Events().clear();
    BaseClient& bare = *Instantiate(client, holder).GetComponent<BaseClient>();
    EXPECT_EQ(bare.sound, nullptr);
    // Without a context the client is made and woken as usual. Injection is skipped and no error
    // is thrown.
    EXPECT_EQ(Events(), (Strings{"kept Awake"}));
}

TEST_F(SceneContextTest, AComponentServiceDestroyedDuringPlayIsReportedNotHandedOut) {
    SoundManager* sound = nullptr;
    SceneContext* context = nullptr;
    LoadScene("S", [&](Scene& scene) {
        context = &AddContext(scene, BindEverything);
        sound = &scene.CreateObject("Sound").AddComponent<SoundManager>();
        scene.CreateObject("Client").AddComponent<BaseClient>("client");
    });
    // The client's request during the load has already resolved this service, so the container
    // knows the instance when its object goes away. A later request has to notice that and throw
    // rather than return the old address.
    sound->Owner().Destroy();
    Frames(1);
    EXPECT_THROW((void)context->GetContainer().Resolve<ISoundService>(), InjectionError);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "was destroyed"));
}

// One faulty set-up: how to bind, how to fill the scene, and the fragments that the resulting
// error has to contain.
struct SetUpFault {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    std::function<void(Container&)> install;
    std::function<void(Scene&)> populate;
    // Each fragment must occur somewhere in the message; their order is not checked.
    Strings messageMentions;
};

// The client needs a sound, a grid and a save service, but the scene has no GridManager. The same
// scene therefore fails in two ways: with no grid binding at all, or with a binding that finds no
// component.
void AddDerivedClient(Scene& scene) {
    scene.CreateObject("Sound").AddComponent<SoundManager>();
    scene.CreateObject("Client").AddComponent<DerivedClient>("client");
}

std::vector<SetUpFault> SetUpFaults() {
    return {
        {"UnboundService",
         [](Container& c) {
             // IGridService is left out on purpose. Everything else the client needs is bound, so
             // the message can only be about the grid.
             c.BindFromComponentInHierarchy<ISoundService, SoundManager>();
             c.BindNew<ISaveLoadService, SaveLoadManager, IDataSaveLoadDal>();
             c.BindNew<IDataSaveLoadDal, DataSaveLoadDal>();
         },
         AddDerivedClient,
         {"no service is bound for", "IGridService", "DerivedClient on \"Client\""}},
        {"ComponentNotInScene",
         BindEverything,
         AddDerivedClient,
         {"no component in the scene implements", "GridManager", "IGridService"}},
        {"ResourceMissing",
         [](Container& c) { c.BindResource<IWalletData, WalletData>("Missing/Wallet"); },
         [](Scene& scene) { scene.CreateObject("Wallet").AddComponent<WalletClient>(); },
         {"\"Missing/Wallet\" could not be loaded", "IWalletData", "WalletClient"}},
        {"BoundTwice",
         [](Container& c) {
             // The scene of this case is empty and nothing is requested: the second binding of the
             // same interface is itself the error, and the message names the installer.
             c.BindFromComponentInHierarchy<ISoundService, SoundManager>();
             c.BindFromComponentInHierarchy<ISoundService, SoundManager>();
         },
         [](Scene&) {},
         {"ISoundService is bound twice", "TestInstaller"}},
        {"NonLazyDependencyUnbound",
         [](Container& c) {
             // NonLazy forces the build during the load, so the unbound Dal is discovered even
             // though the scene has no client.
             c.BindNew<ISaveLoadService, SaveLoadManager, IDataSaveLoadDal>(
                 BindingCreation::NonLazy);
         },
         [](Scene&) {},
         {"no service is bound for", "IDataSaveLoadDal", "ISaveLoadService"}},
        {"CircularDependency",
         [](Container& c) {
             // NonLazy starts the chain: IChicken needs IEgg, which needs IChicken again while it
             // is still being built. The egg can stay lazy because the chicken pulls it in.
             c.BindNew<IChicken, Chicken, IEgg>(BindingCreation::NonLazy);
             c.BindNew<IEgg, Egg, IChicken>();
         },
         [](Scene&) {},
         {"circular dependency while building", "IChicken"}},
    };
}

// Serves no stage, so it is there to be looked up and not to be ticked.
struct TestModule : RuntimeModule {
    [[nodiscard]] FrameStages Stages() const override { return {}; }
};

TEST_F(SceneContextTest, RuntimeServicesAndModulesResolveToTheRuntimesOwn) {
    Rt().EmplaceModule<TestModule>();
    Container* bound = nullptr;
    LoadScene("S", [&](Scene& scene) {
        // The container's address is taken while the scene is being built, but it is used only
        // after the load, when the bindings are installed.
        bound = &AddContext(scene, [](Container& container) {
                     container.BindRuntimeServices();
                     container.BindRuntimeModule<TestModule>();
                 }).GetContainer();
    });
    EXPECT_EQ(&bound->Resolve<Time>(), &Rt().GetTime());
    EXPECT_EQ(&bound->Resolve<SceneManager>(), &Rt().Scenes());
    EXPECT_EQ(&bound->Resolve<Resources>(), &Rt().GetResources());
    EXPECT_EQ(&bound->Resolve<TestModule>(), Rt().FindModule<TestModule>());
}

TEST_F(SceneContextTest, AMissingRuntimeModuleIsNamed) {
    Container* bound = nullptr;
    LoadScene("S", [&](Scene& scene) {
        bound = &AddContext(scene, [](Container& container) {
                     // The runtime has no such module here, yet the scene loads: the binding is
                     // checked when the module is requested, which is where the error is expected.
                     container.BindRuntimeModule<TestModule>();
                 }).GetContainer();
    });
    try {
        (void)bound->Resolve<TestModule>();
        ADD_FAILURE() << "resolved";
    } catch (const InjectionError& error) {
        EXPECT_NE(std::string(error.what()).find("TestModule"), std::string::npos) << error.what();
    }
}

// Builds on the context fixture, so each case of the table also begins with an empty event log and
// a fresh runtime.
class SceneSetUpFault : public SceneContextTest,
                        public ::testing::WithParamInterface<SetUpFault> {};

TEST_P(SceneSetUpFault, IsRaisedAndLoggedNamingTheInterface) {
    const SetUpFault& fault = GetParam();
    std::string message;
    try {
        LoadScene("S", [&](Scene& scene) {
            AddContext(scene, fault.install);
            fault.populate(scene);
        });
        // Reached if no error was thrown. The message then stays empty, and the fragment checks
        // below fail as well.
        ADD_FAILURE() << "the scene loaded";
    } catch (const InjectionError& error) {
        message = error.what();
    }
    for (const std::string& part : fault.messageMentions) {
        EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    // The error must reach both the caller and the log, with the same text.
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, message));
    // A failed load must not leave a client awake with missing services. Cases without this client
    // pass the check trivially.
    EXPECT_EQ(Count(Events(), "client Awake"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneSetUpFault, ::testing::ValuesIn(SetUpFaults()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace Quillbarrow::Tests::Di
