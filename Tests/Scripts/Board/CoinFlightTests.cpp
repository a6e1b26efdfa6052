/*
 * Checks that coin flights are reused once they finish, and that the coin icon's punch animation
 * and its shared instance end properly. The fixture registers the scheduler and tween modules,
 * then Build loads a small scene with a recording sound service, the icon and an attractor
 * manager. Tests hold plain pointers into that scene, so Manager and Icon are good only until the
 * next scene load. Time is advanced by Frames, so requests made without a Frames call between them
 * overlap in flight.
 */
#include <gtest/gtest.h>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiParticleEmitter.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"
#include "Scripts/Concretes/Managers/AttractorManager.h"
#include "Tests/Scripts/Board/BoardFixture.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Board {
namespace {

using Controllers::AttractorController;
using Controllers::AttractorStartPositionController;
using Handlers::InGameCoinSpriteAnimationHandler;
using Managers::AttractorManager;

class SoundInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // Binds the sound interface to the RecordingSound component that Build adds to the context
        // object, so the scene's objects can be injected without real audio.
        container
            .BindFromComponentInHierarchy<Abstracts::Services::ISoundService, RecordingSound>();
    }
};

class CoinFlightTest : public RuntimeFixture {
protected:
    // The modules are added before any test loads a scene, so they are in place when the scene's
    // components start.
    CoinFlightTest() {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
    }

    void Build(int premade) {
        LoadScene("Flights", [this, premade](Engine::Scene& scene) {
            Engine::GameObject& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<SoundInstaller>();
            context.AddComponent<RecordingSound>();
            Engine::GameObject& canvas = scene.CreateObject("Canvas");
            Icon = &canvas.CreateChild("CoinIcon").AddComponent<InGameCoinSpriteAnimationHandler>();
            AttractorManager::Authored authored;
            authored.attractorParent = &canvas.CreateChild("Flights");
            authored.attractorPositionParent = &canvas.CreateChild("Anchors");
            authored.attractorTemplate =
                Engine::ComponentTemplate<AttractorController>::Of<AttractorController>(
                    "Flight", [](Engine::GameObject& root, AttractorController&) {
                        // The template adds the emitter itself, as the pre-made flights below do
                        // by hand, and leaves the new object inactive until it is needed.
                        root.AddComponent<Engine::UiParticleEmitter>();
                        root.SetActive(false);
                    });
            authored.startPositionTemplate =
                Engine::ComponentTemplate<AttractorStartPositionController>::Of<
                    AttractorStartPositionController>(
                    "Anchor", [](Engine::GameObject& root, AttractorStartPositionController&) {
                        root.SetActive(false);
                    });
            // Only flights are pre-made here, not start positions. Build(2) therefore begins with
            // two flights and no authored anchors.
            for (int i = 0; i < premade; ++i) {
                Engine::GameObject& flight = authored.attractorParent->CreateChild("Premade");
                flight.AddComponent<Engine::UiParticleEmitter>();
                authored.attractors.push_back(&flight.AddComponent<AttractorController>());
                flight.SetActive(false);
            }
            // The authored data is moved into the manager, so the parents, templates and pre-made
            // list must be filled in before this line.
            Manager = &canvas.AddComponent<AttractorManager>(std::move(authored));
        });
    }

    AttractorManager* Manager = nullptr;
    InGameCoinSpriteAnimationHandler* Icon = nullptr;
};

TEST_F(CoinFlightTest, TenCoinsAtOnceMakeWhatIsMissingAndReuseItAfterTheFlight) {
    Build(2);
    Frames(70);  // the pre-made flights' own start-up flights are over
    // No frame passes inside the loop, so no flight can finish and be handed out twice: two
    // requests can use the pre-made flights and the other eight need new ones.
    for (int i = 0; i < 10; ++i) {
        Manager->GetAttractor({100.0f, 200.0f, 0.0f});
    }
    EXPECT_EQ(Manager->AttractorCount(), 10u) << "two pre-made, eight made";
    EXPECT_EQ(Manager->StartPositionCount(), 10u);
    Manager->GetAttractor({1, 2, 0});
    EXPECT_EQ(Manager->AttractorCount(), 11u) << "every flight is busy: one more";
    Frames(70);  // 1,100 ms later every flight is free again
    // Eleven requests against eleven finished flights: an unchanged count shows that both flights
    // and anchors were reused.
    for (int i = 0; i < 11; ++i) {
        Manager->GetAttractor({100.0f, 200.0f, 0.0f});
    }
    EXPECT_EQ(Manager->AttractorCount(), 11u);
    EXPECT_EQ(Manager->StartPositionCount(), 11u);
}

TEST_F(CoinFlightTest, TheCoinIconPunchesAndItsInstanceIsClearedWithIt) {
    Build(0);
    ASSERT_EQ(InGameCoinSpriteAnimationHandler::Instance, Icon);
    Icon->PlayAnimationSequence();
    // At about 60 frames a second one 0.15 s loop lasts nine frames, so five frames land inside
    // the first loop, while the scale is still off its resting value.
    Frames(5);
    EXPECT_LT(Icon->Transform().LocalScale().x, 1.0f);
    // Four loops take 0.6 s, about 36 frames. With the five already run, 65 frames leave ample
    // room for the scale to return to 1.
    Frames(60);  // four loops of 0.15 s
    EXPECT_FLOAT_EQ(Icon->Transform().LocalScale().x, 1.0f);

    // Loading another scene ends the one that owns the icon. Icon must not be dereferenced after
    // this, so the check reads the static Instance instead.
    LoadScene("Empty", [](Engine::Scene&) {});
    EXPECT_EQ(InGameCoinSpriteAnimationHandler::Instance, nullptr)
        << "nothing may reach the icon of a battle that has ended";
}

}  // namespace
}  // namespace Quillbarrow::Tests::Board
