/*
 * Tests the pools that keep ready-made views for enemies, projectiles and effects. Some tests load
 * a scene with a PoolManager, which builds one pool per template and fills them over the following
 * frames. Others build a single EnemyPoolDal under a parent object and check growth, queue order,
 * double returns and injection without the manager. The last group covers the manager's own life:
 * surviving a scene change, yielding to an earlier manager, and coping with a missing context or
 * template.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Di/TypeName.h"
#include "Scripts/Abstracts/DataAccessLayers/IEnemyPoolDal.h"
#include "Scripts/Abstracts/DataAccessLayers/IProjectileFxPoolDal.h"
#include "Scripts/Abstracts/DataAccessLayers/IProjectilePoolDal.h"
#include "Scripts/Concretes/Controllers/ElfArcherProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/ElfSoldierFxController.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorSoldierFxController.h"
#include "Scripts/Concretes/Controllers/WizardProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/WizardSoldierFxController.h"
#include "Scripts/Concretes/DataAccessLayers/EnemyPoolDal.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Tests/Scripts/TestSupport/RuntimeContext.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Controllers;
using DataAccessLayers::PoolObject;
using Managers::PoolManager;

// The view type is fixed in the template through Of, and the manager can hold it against the type
// its pool expects. One of the tests below relies on that with a mismatched template.
template <class View>
PoolManager::Template ViewTemplate() {
    return PoolManager::Template::Of<View>(Engine::TypeName<View>(), nullptr);
}

// Returns a fresh, complete set each time, so a test can spoil single entries without touching the
// others.
PoolManager::Authored AllTemplates() {
    PoolManager::Authored authored;
    authored.enemyVisualTemplate = ViewTemplate<EnemyVisualController>();
    authored.wizardVisualTemplate = ViewTemplate<WizardProjectileVisualController>();
    authored.humanVisualTemplate = ViewTemplate<HumanWarriorProjectileVisualController>();
    authored.elfVisualTemplate = ViewTemplate<ElfArcherProjectileVisualController>();
    authored.wizardSoldierFx = ViewTemplate<WizardSoldierFxController>();
    authored.humanWarriorSoldierFx = ViewTemplate<HumanWarriorSoldierFxController>();
    authored.elfSoldierFx = ViewTemplate<ElfSoldierFxController>();
    return authored;
}

// What a scene's context hands its objects; each scene has its own.
struct SceneMark {
    std::string scene;
};

class MarkInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // The name is filled in before the bind, so the mark already carries its scene when the
        // first object asks for it.
        _mark.scene = container.GetScene().Name();
        container.BindInstance(_mark);
    }

private:
    SceneMark _mark;
};

// A pooled view that needs the scene's mark, and notes what it had at each callback.
class MarkedView final : public PoolObject, public Engine::IInjectable {
public:
    // Runs again when the view is lent in a later scene, so Constructor has to cope with repeated
    // calls; it simply replaces the pointer.
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &MarkedView::Constructor);
    }
    // Gives "none" while nothing has been injected, so a callback that came before injection would
    // show in the notes instead of reading through a null pointer.
    [[nodiscard]] std::string MarkedScene() const { return _mark ? _mark->scene : "none"; }
    std::vector<std::string> seen;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }

private:
    void Constructor(SceneMark& mark) { _mark = &mark; }
    void Note(const std::string& callback) { seen.push_back(callback + " " + MarkedScene()); }

    const SceneMark* _mark = nullptr;
};

// Passed to LoadScene as the scene's builder, so that each scene gets a context and a mark of its
// own.
void AddMarkContext(Engine::Scene& scene) {
    auto& object = scene.CreateObject("SceneContext");
    object.AddComponent<Engine::SceneContext>(scene);
    object.AddComponent<MarkInstaller>();
}

class PoolTest : public RuntimeFixture {
protected:
    PoolTest() { Rt().EmplaceModule<Engine::Scheduler>(); }

    // Dereferences the instance, so it may be used only where a manager has taken that place. The
    // test without a context asks for Instance() itself.
    static PoolManager& Manager() { return static_cast<PoolManager&>(*PoolManager::Instance()); }
    static int Count(std::type_index type) {
        auto* pool = Manager().PoolOf(type);
        // The -1 tells a pool that does not exist from one that is empty.
        return pool ? pool->Count() : -1;
    }
    // Enemy pool first, then the six others in the manager's order.
    static std::array<int, 7> Counts() {
        std::array<int, 7> counts{};
        // Reads seven entries without a check, so a test has to make sure of the dictionary's size
        // first.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            counts[i] = Manager().PoolDictionary()[i].pool->Count();
        }
        return counts;
    }
};

TEST_F(PoolTest, SevenPoolsFillSideBySideOneObjectPerPoolPerFrame) {
    LoadScene("Menu", [](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("PoolManager").AddComponent<PoolManager>(AllTemplates());
    });
    ASSERT_EQ(Manager().PoolDictionary().size(), 7u);
    EXPECT_EQ(Manager().PoolDictionary()[0].type, std::type_index(typeid(EnemyVisualController)));
    EXPECT_EQ(Manager().PoolDictionary()[6].type, std::type_index(typeid(ElfSoldierFxController)));
    struct Step {
        int frame;
        int enemies;
        int others;
    };
    // At frame f the enemy pool holds the smaller of f and 200, and each of the others the smaller
    // of f and 40. Frame 41 shows six pools stopping while the first goes on; frame 260 shows that
    // nothing is added after 200.
    const Step steps[] = {{1, 1, 1},      {2, 2, 2},      {40, 40, 40},  {41, 41, 40},
                          {199, 199, 40}, {200, 200, 40}, {260, 200, 40}};
    for (const Step& step : steps) {
        // Frames only move forward, so the steps above have to be listed in rising order.
        Rt().RunUntil([&] { return Rt().GetTime().FrameCount() == step.frame; }, 1000);
        SCOPED_TRACE("frame " + std::to_string(step.frame));
        const std::array<int, 7> counts = Counts();
        EXPECT_EQ(counts[0], step.enemies);
        for (std::size_t i = 1; i < counts.size(); ++i) {
            EXPECT_EQ(counts[i], step.others) << "pool " << i;
        }
    }
    const Engine::GameObject& parent = Manager().Owner();
    // 200 enemies and six times 40 others make 440, all of them children of the manager's object.
    EXPECT_EQ(parent.ChildCount(), 440u);
    // Lent by the template's type, handed back by the object's own type.
    PoolObject* view = Manager().PoolOf(typeid(WizardSoldierFxController))->Spawn();
    EXPECT_EQ(Count(typeid(WizardSoldierFxController)), 39);
    Manager().Return(*view);
    EXPECT_EQ(Count(typeid(WizardSoldierFxController)), 40);
    // Waiting views are inactive, including the one just lent and returned.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        EXPECT_FALSE(parent.Child(i).ActiveSelf());
    }
}

TEST_F(PoolTest, EveryPoolHasItsPlaceKindAndSize) {
    using namespace Abstracts::DataAccessLayers;
    // Stands for the interface a pool has to offer. The three casts below compare both ways, so a
    // pool must have its own interface and neither of the other two.
    enum class Kind { Enemy, Projectile, Fx };
    struct Expected {
        std::type_index type;
        Kind kind;
        int size;
    };
    const Expected expected[] = {
        {typeid(EnemyVisualController), Kind::Enemy, 200},
        {typeid(WizardProjectileVisualController), Kind::Projectile, 40},
        {typeid(HumanWarriorProjectileVisualController), Kind::Projectile, 40},
        {typeid(ElfArcherProjectileVisualController), Kind::Projectile, 40},
        {typeid(WizardSoldierFxController), Kind::Fx, 40},
        {typeid(HumanWarriorSoldierFxController), Kind::Fx, 40},
        {typeid(ElfSoldierFxController), Kind::Fx, 40},
    };
    LoadScene("Menu", [](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("PoolManager").AddComponent<PoolManager>(AllTemplates());
    });
    const auto& pools = Manager().PoolDictionary();
    // Has to be an ASSERT, because the loop uses the same index for both lists.
    ASSERT_EQ(pools.size(), std::size(expected));
    for (std::size_t i = 0; i < pools.size(); ++i) {
        SCOPED_TRACE("pool " + std::to_string(i));
        const auto* pool = pools[i].pool.get();
        EXPECT_EQ(pools[i].type, expected[i].type);
        // PoolSize is the planned size: 200 is expected here although filling has only just begun.
        EXPECT_EQ(pool->PoolSize(), expected[i].size);
        EXPECT_EQ(dynamic_cast<const IEnemyPoolDal<PoolObject>*>(pool) != nullptr,
                  expected[i].kind == Kind::Enemy);
        EXPECT_EQ(dynamic_cast<const IProjectilePoolDal<PoolObject>*>(pool) != nullptr,
                  expected[i].kind == Kind::Projectile);
        EXPECT_EQ(dynamic_cast<const IProjectileFxPoolDal<PoolObject>*>(pool) != nullptr,
                  expected[i].kind == Kind::Fx);
    }
}

TEST_F(PoolTest, AnEmptyPoolGrowsByFiveAndLendsInQueueOrder) {
    LoadScene("Menu", [](Engine::Scene& s) { s.CreateObject("Views"); });
    Engine::GameObject& parent = Rt().Scenes().ActiveScene()->Root(0);
    // The 200 is only the planned size; no object is made until the first Spawn finds the pool
    // empty.
    DataAccessLayers::EnemyPoolDal<PoolObject> pool(ViewTemplate<EnemyVisualController>(), 200,
                                                    parent);
    PoolObject* first = pool.Spawn();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_NE(dynamic_cast<EnemyVisualController*>(first), nullptr);
    // Five were made and one of them lent, which leaves four.
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(parent.ChildCount(), 5u);
    EXPECT_EQ(&first->Owner(), &parent.Child(0));

    // The queue is now children 1, 2, 3, 4 and then 0, so the next four calls give 1 to 4 and the
    // fifth gives the first view again.
    pool.Despawn(*first);  // joins the back, behind the four that waited before it
    EXPECT_FALSE(first->Owner().ActiveSelf());
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(&pool.Spawn()->Owner(), &parent.Child(i));
    }
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_EQ(pool.Count(), 0);
    // Growing and lending do not change the planned size.
    EXPECT_EQ(pool.PoolSize(), 200);
}

TEST_F(PoolTest, ASecondReturnIsIgnoredSoNothingIsLentTwice) {
    LoadScene("Menu", [](Engine::Scene& s) { s.CreateObject("Views"); });
    Engine::GameObject& parent = Rt().Scenes().ActiveScene()->Root(0);
    DataAccessLayers::EnemyPoolDal<PoolObject> pool(ViewTemplate<EnemyVisualController>(), 2,
                                                    parent);
    // Makes children 0 and 1. Lending 0 and returning it leaves the queue as 1, 0, and the second
    // return must not add another 0.
    pool.GrowPool(2);
    PoolObject* lent = pool.Spawn();
    pool.Despawn(*lent);
    pool.Despawn(*lent);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "returned to its pool twice"));
    // Were the second return accepted, the count would be 3 and the same view could be in use in
    // two places at once.
    EXPECT_EQ(pool.Count(), 2);
    PoolObject* a = pool.Spawn();
    PoolObject* b = pool.Spawn();
    EXPECT_NE(a, b);
    // The returned view waits behind the other one, so it comes out second.
    EXPECT_EQ(b, lent);
    // Still two children, so both calls were served from the queue and the pool did not grow.
    EXPECT_EQ(parent.ChildCount(), 2u);
}

TEST_F(PoolTest, AViewLentInALaterSceneHasThatScenesServicesBeforeItIsEnabled) {
    Engine::Scene& first = LoadScene("First", AddMarkContext);
    Engine::GameObject& parent = first.CreateObject("Views");
    // The views are children of this object, so they would go with the first scene if it were not
    // kept across loads.
    Rt().Scenes().DontDestroyOnLoad(parent);
    DataAccessLayers::EnemyPoolDal<PoolObject> pool(
        PoolManager::Template::Of<MarkedView>("MarkedView", nullptr), 1, parent);
    pool.GrowPool(1);
    auto* view = dynamic_cast<MarkedView*>(pool.Spawn());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->MarkedScene(), "First");
    pool.Despawn(*view);

    LoadScene("Second", AddMarkContext);
    // The pool has the one view it made in the first scene, so what was injected there has to be
    // replaced before it is lent again.
    ASSERT_EQ(pool.Spawn(), view);
    EXPECT_EQ(view->MarkedScene(), "Second");
    // Making the view wakes and enables it once before it waits in the pool, which gives the first
    // two notes. Each lending then enables it again without another Awake, and the last note
    // already names the second scene, so injection came before OnEnable.
    EXPECT_EQ(view->seen, (std::vector<std::string>{"Awake First", "OnEnable First",
                                                    "OnEnable First", "OnEnable Second"}));
}

TEST_F(PoolTest, TheFirstManagerSurvivesSceneLoadsAndALaterOneDestroysItself) {
    // The second scene brings a manager of its own, which will find the first one already in
    // place.
    Rt().Scenes().Register(
        {"Game", 1, [](Engine::Scene& s) {
             AddRuntimeContext(s);
             s.CreateObject("PoolManager").AddComponent<PoolManager>(AllTemplates());
         }});
    LoadScene("Menu", [](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("PoolManager").AddComponent<PoolManager>(AllTemplates());
    });
    PoolManager* first = &Manager();
    // Ten frames leave the pools only partly filled, so the scene changes in the middle of the
    // work.
    Frames(10);
    Rt().Scenes().LoadSceneAsync("Game");
    // Long enough for the load and the remaining enemies, which come one per frame up to 200.
    // Filling therefore has to carry on after the old scene is gone.
    Frames(300);
    EXPECT_EQ(&Manager(), first);
    // The surviving manager no longer belongs to the active scene, so finding none there means
    // that the later one has removed itself.
    EXPECT_EQ(Rt().Scenes().ActiveScene()->FindFirst<PoolManager>(), nullptr);
    EXPECT_EQ(Count(typeid(EnemyVisualController)), 200);
    EXPECT_EQ(Count(typeid(WizardSoldierFxController)), 40);
    EXPECT_EQ(Manager().Owner().ChildCount(), 440u);  // the second one made nothing
}

TEST_F(PoolTest, AManagerWithoutASceneContextSaysSoAndStaysInItsScene) {
    // Unlike the other scenes with a manager, this one gets no AddRuntimeContext.
    LoadScene("Menu", [](Engine::Scene& s) {
        s.CreateObject("PoolManager").AddComponent<PoolManager>(AllTemplates());
    });
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "needs a scene context"));
    EXPECT_EQ(PoolManager::Instance(), nullptr);
    // It neither destroys itself nor moves out of the scene; it just does not become the instance.
    EXPECT_NE(Rt().Scenes().ActiveScene()->FindFirst<PoolManager>(), nullptr);
}

TEST_F(PoolTest, AWrongOrMissingTemplateLeavesItsPoolOutWithAnError) {
    PoolManager::Authored authored = AllTemplates();
    // A template of the wrong view type and, below it, an empty one: two ways for a pool to be
    // unusable.
    authored.elfVisualTemplate = ViewTemplate<WizardProjectileVisualController>();
    authored.elfSoldierFx = {};
    LoadScene("Menu", [&](Engine::Scene& s) {
        AddRuntimeContext(s);
        s.CreateObject("PoolManager").AddComponent<PoolManager>(authored);
    });
    // Seven less the two bad ones leaves five, so a bad template does not keep the other pools
    // from being made. Each bad template accounts for one of the two errors.
    EXPECT_EQ(Manager().PoolDictionary().size(), 5u);
    EXPECT_EQ(Manager().PoolOf(typeid(ElfArcherProjectileVisualController)), nullptr);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace Quillbarrow::Tests
