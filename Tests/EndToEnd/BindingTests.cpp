/*
 * Starts the game in a given scene and checks that scene's injection container against a table of
 * interfaces. Each row of the table hides its interface behind two callables, so a single loop can
 * ask about types that have nothing in common. A SceneCase names the services that must be bound
 * yet fail to resolve in its scene, and any service it does not name must resolve. A new interface
 * therefore needs a row in Services and an entry in the list of each scene that lacks its
 * component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/InjectionError.h"
#include "Engine/Di/SceneContext.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/DataAccessLayers/IDataSaveLoadDal.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Inputs/IInputReader.h"
#include "Scripts/Abstracts/Services/IAttractorService.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IColorService.h"
#include "Scripts/Abstracts/Services/IEnemyService.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Abstracts/Services/IMenuService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Abstracts/Services/IVossaSceneService.h"
#include "Tests/EndToEnd/Support/GameFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Abstracts::Services;

struct Service {
    const char* name;
    std::function<bool(const Engine::Container&)> bound;
    std::function<void(Engine::Container&)> resolve;
};

// Fixes the interface type inside two lambdas that capture nothing. The resolved object is
// dropped, since the test cares only whether Resolve throws.
template <class Interface>
Service Of(const char* name) {
    return {name, [](const Engine::Container& c) { return c.IsBound<Interface>(); },
            [](Engine::Container& c) { (void)c.Resolve<Interface>(); }};
}

// Built on the first call and shared by later ones. The names must match those in the scene cases
// letter for letter, because the test pairs them by text.
const std::vector<Service>& Services() {
    static const std::vector<Service> services{
        Of<IGridService>("IGridService"),
        Of<IColorService>("IColorService"),
        Of<ICardService>("ICardService"),
        Of<IShopService>("IShopService"),
        Of<IGameService>("IGameService"),
        Of<IEnemyService>("IEnemyService"),
        Of<ILevelService>("ILevelService"),
        Of<ISoundService>("ISoundService"),
        Of<IMenuService>("IMenuService"),
        Of<IAttractorService>("IAttractorService"),
        Of<ISaveLoadService>("ISaveLoadService"),
        Of<Abstracts::DataAccessLayers::IDataSaveLoadDal>("IDataSaveLoadDal"),
        Of<IVossaSceneService>("IVossaSceneService"),
        Of<Abstracts::Inputs::IInputReader>("IInputReader"),
        Of<Abstracts::Controllers::IPlayerController>("IPlayerController"),
        Of<Abstracts::DataContainers::IPlayerDataContainer>("IPlayerDataContainer"),
    };
    return services;
}

struct SceneCase {
    const char* scene;
    std::vector<std::string> notHeld;  // services whose component the scene has no use for
};

// GoogleTest appends the result to the test's name, so scene names used here have to be unique and
// free of spaces.
std::string SceneName(const ::testing::TestParamInfo<SceneCase>& row) {
    return row.param.scene;
}

class BindingTest : public GameFixture, public ::testing::WithParamInterface<SceneCase> {};

// Both installers bind every service in every scene. Each service resolves where the scene holds
// its component; the battle's own services are not in the menu and the menu's not in the battle,
// which is sound because a lazy binding nobody asks for is never looked up: the scene was
// injected without a set-up error, and asking anyway is a set-up error naming the scene.
TEST_P(BindingTest, EveryServiceIsBoundAndResolvesWhereItsSceneHoldsIt) {
    const SceneCase& c = GetParam();
    ASSERT_TRUE(StartGame(c.scene));
    // Checked before the container is touched, so an error counted here comes from starting the
    // scene and not from the lookups below, some of which are meant to fail.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(Logs().Messages());
    auto* context = Rt().Scenes().ActiveScene()->FindFirst<Engine::SceneContext>();
    ASSERT_NE(context, nullptr);
    Engine::Container& container = context->GetContainer();
    for (const Service& service : Services()) {
        SCOPED_TRACE(service.name);
        EXPECT_TRUE(service.bound(container));
        // The list holds std::string, so this compares text and not pointers. IMenuService, for
        // example, is found in the Game case's list and has to throw there, while the Menu case
        // does not list it and it has to resolve.
        const bool held =
            std::find(c.notHeld.begin(), c.notHeld.end(), service.name) == c.notHeld.end();
        if (held) {
            EXPECT_NO_THROW(service.resolve(container));
        } else {
            // Only this exception type passes; a different one, or none, fails the test.
            EXPECT_THROW(service.resolve(container), Engine::InjectionError);
        }
    }
}

// Of the 16 services, the Menu case expects 11 to resolve and 5 to throw, and the Game case
// expects 15 and 1.
INSTANTIATE_TEST_SUITE_P(Scenes, BindingTest,
                         ::testing::Values(SceneCase{"Menu",
                                                     {"IGridService", "IShopService",
                                                      "IEnemyService", "IAttractorService",
                                                      "IPlayerController"}},
                                           SceneCase{"Game", {"IMenuService"}}),
                         SceneName);

}  // namespace
}  // namespace Quillbarrow::Tests
