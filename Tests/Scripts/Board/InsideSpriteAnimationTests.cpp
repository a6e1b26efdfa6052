#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Concretes/Handlers/CardTriggerPhysicsHandler.h"
#include "Scripts/Concretes/Handlers/InsideSpriteAnimationHandler.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Board {
namespace {

using Handlers::InsideSpriteAnimationHandler;

constexpr float StartScale = 2.0f;
constexpr Engine::Float3 Away{10.0f, 0.0f, 0.0f};

// A card's inner sprite (local scale 2) and a cell collider that can be moved onto it.
class InsideSpriteAnimationTest : public RuntimeFixture {
protected:
    InsideSpriteAnimationTest() {
        Rt().EmplaceModule<Engine::Physics2DModule>();
        Rt().EmplaceModule<Engine::TweenManager>();
        LoadScene("Sprite", [this](Engine::Scene& scene) {
            Engine::GameObject& picture = scene.CreateObject("Picture");
            picture.GetTransform().SetLocalScale({StartScale, StartScale, StartScale});
            auto& trigger = picture.AddComponent<Engine::BoxCollider2D>();
            trigger.SetSize({0.5f, 0.5f});
            trigger.SetIsTrigger(true);
            auto& physics = picture.AddComponent<Handlers::CardTriggerPhysicsHandler>();
            physics.AddOnTriggered([this] { ++Contacts; });
            Handler = &picture.AddComponent<InsideSpriteAnimationHandler>();
            Handler->SetCollider(&trigger);
            Cell = &scene.CreateObject("Cell");
            Cell->GetTransform().SetPosition(Away);
            Cell->AddComponent<Engine::BoxCollider2D>();
        });
        Frames(2);
    }

    [[nodiscard]] float Scale() const { return Handler->GetTransform().LocalScale().x; }
    void Touch() { Cell->GetTransform().SetPosition({0.0f, 0.0f, 0.0f}); }
    void Leave() { Cell->GetTransform().SetPosition(Away); }
    // Steps frames, keeping the smallest and largest scale seen.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Smallest = std::min(Smallest, Scale());
            Largest = std::max(Largest, Scale());
        }
    }

    InsideSpriteAnimationHandler* Handler = nullptr;
    Engine::GameObject* Cell = nullptr;
    int Contacts = 0;
    float Smallest = StartScale;
    float Largest = StartScale;
};

TEST_F(InsideSpriteAnimationTest, AContactSquashesThenStretchesThenRestoresTheStartScale) {
    Touch();
    Watch(10);  // past 0.15 s: the squash
    EXPECT_NEAR(Smallest, StartScale * 0.8f, 0.03f);
    EXPECT_NEAR(Largest, StartScale, 0.03f);
    Watch(9);  // past 0.30 s: the stretch
    EXPECT_NEAR(Largest, StartScale * 1.2f, 0.03f);
    Watch(6);  // 0.417 s: not yet back
    EXPECT_TRUE(Handler->IsPlaying());
    Watch(5);
    EXPECT_FALSE(Handler->IsPlaying());
    EXPECT_FLOAT_EQ(Scale(), StartScale);
    EXPECT_EQ(Contacts, 1);  // staying in touch is one contact
}

TEST_F(InsideSpriteAnimationTest, ANewContactRestartsFromTheStartScaleAndTheSpriteEndsThere) {
    Touch();
    Watch(14);  // inside the stretch
    Leave();
    Watch(1);
    Touch();
    const float before = Scale();
    Smallest = before;
    Watch(10);
    // The running sequence was killed: the new squash heads for 0.8 x the start scale, not for
    // 0.8 x wherever the old one stood.
    EXPECT_GT(before, StartScale);
    EXPECT_NEAR(Smallest, StartScale * 0.8f, 0.03f);
    Watch(30);
    EXPECT_FALSE(Handler->IsPlaying());
    EXPECT_FLOAT_EQ(Scale(), StartScale);
    EXPECT_EQ(Contacts, 2);
}

TEST_F(InsideSpriteAnimationTest, TheSequenceDiesWithItsSpriteAndAnOffColliderHearsNothing) {
    Handler->SetEnableDisableCollider(false);
    Touch();
    Watch(5);
    EXPECT_FALSE(Handler->IsPlaying());
    EXPECT_EQ(Contacts, 0);
    Handler->SetEnableDisableCollider(true);
    Watch(2);
    ASSERT_TRUE(Handler->IsPlaying());
    Handler->Owner().Destroy();
    Frames(30);  // the sanitizer build catches a tween stepping a freed transform
    EXPECT_EQ(Contacts, 1);
}

}  // namespace
}  // namespace Quillbarrow::Tests::Board
