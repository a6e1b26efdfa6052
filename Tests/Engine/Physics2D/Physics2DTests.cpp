/*
 * Checks 2D point queries, collider shapes and trigger callbacks on scenes built inside each test.
 * Queries are answered straight from the colliders' current state, while contacts are found as
 * frames run, so a test moves an object and then advances frames before it reads the log. The log
 * holds one entry per callback and thereby shows both the number of calls and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/ITriggerEnter2DHandler.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::Collider2D;
using Engine::Float2;
using Engine::Float3;
using Engine::LayerMask;
using Engine::Physics2D;

namespace {
constexpr int CellLayer = 8;
constexpr int CardLayer = 9;

// Writes "receiver<other" for each callback. The log pointer must be set before the first contact,
// whereas onEnter may stay empty.
class TriggerLog : public Engine::Component, public Engine::ITriggerEnter2DHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        // Written before onEnter runs, because that callback may destroy the other object whose
        // name is read here.
        log->push_back(Owner().Name() + "<" + other.Owner().Name());
        if (onEnter) {
            onEnter(other);
        }
    }
};
}  // namespace

class Physics2DTest : public RuntimeFixture {
protected:
    Physics2DTest() { Rt().EmplaceModule<Engine::Physics2DModule>(); }

    // The object and its collider belong to the scene; the returned reference is valid only as
    // long as they live.
    template <class T>
    T& AddCollider(Engine::Scene& scene, const std::string& name, Float3 position, int layer) {
        auto& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<T>();
        collider.SetLayer(layer);
        return collider;
    }

    std::vector<std::string> log;
};

TEST_F(Physics2DTest, PointQueryHonoursTheMaskDepthAndDisabledColliders) {
    BoxCollider2D* left = nullptr;
    BoxCollider2D* right = nullptr;
    CircleCollider2D* card = nullptr;
    // The pointers are filled while the scene loads and used afterwards, so the objects must not
    // be destroyed in between.
    LoadScene("Board", [&](Engine::Scene& scene) {
        left = &AddCollider<BoxCollider2D>(scene, "Left", {0, 0, 0}, CellLayer);
        right = &AddCollider<BoxCollider2D>(scene, "Right", {2, 0, 0}, CellLayer);
        card = &AddCollider<CircleCollider2D>(scene, "Card", {0, 0, -1}, CardLayer);
    });
    const LayerMask cells = LayerMask::Of({CellLayer});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, -0.4f}, cells), left);
    EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 0.2f}, cells), right);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 2.0f}, cells), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Of({CardLayer})), card);
    // Both shapes cover the origin; the card at z -1 wins over the cell at z 0.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Everything()), card) << "nearer";
    // An empty mask selects no layer, so it finds nothing even where two colliders overlap.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask{}), nullptr);
    EXPECT_EQ(&Physics2D::OverlapPoint({0, 0}, cells)->Owner(), &left->Owner());

    left->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, cells), nullptr) << "disabled";
    left->SetEnabled(true);
    // Switching off the owner hides its collider too, and the query falls through to the cell
    // behind it.
    card->Owner().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Everything()), left) << "inactive";
}

TEST_F(Physics2DTest, ShapesFollowOffsetRotationAndScale) {
    BoxCollider2D* box = nullptr;
    CircleCollider2D* circle = nullptr;
    LoadScene("Shapes", [&](Engine::Scene& scene) {
        // Size 4 by 1 with offset (1, 0), turned by 90 degrees, puts the centre at (10, 1) and
        // covers x 9.5 to 10.5 and y -1 to 3. The last point below, (12, 0), would be inside
        // without the rotation.
        box = &AddCollider<BoxCollider2D>(scene, "Box", {10, 0, 0}, 0);
        box->SetSize({4, 1});
        box->SetOffset({1, 0});
        box->GetTransform().SetLocalRotation(90.0f);
        circle = &AddCollider<CircleCollider2D>(scene, "Circle", {0, 10, 0}, 0);
        circle->GetTransform().SetLocalScale({2, 0.5f, 1});
    });
    // Rotated a quarter turn: the offset points up, the long side is vertical.
    const std::pair<Float2, bool> boxCases[] = {{{10, 1}, true},     {{10, 2.9f}, true},
                                                {{10, -0.9f}, true}, {{10, -1.1f}, false},
                                                {{10.6f, 1}, false}, {{12, 0}, false}};
    for (const auto& [point, inside] : boxCases) {
        EXPECT_EQ(box->OverlapPoint(point), inside) << point.x << ", " << point.y;
    }
    // Radius 0.5 grows with the larger scale.
    EXPECT_TRUE(circle->OverlapPoint({0, 10.9f}));
    // The scaled radius is 1 and this point is about 1.13 away from the centre, though it lies
    // within the circle's bounding square.
    EXPECT_FALSE(circle->OverlapPoint({0.8f, 10.8f}));
}

TEST_F(Physics2DTest, TriggerEnterFiresOncePerContactOnBothSides) {
    CircleCollider2D* trigger = nullptr;
    BoxCollider2D* mover = nullptr;
    LoadScene("Triggers", [&](Engine::Scene& scene) {
        trigger = &AddCollider<CircleCollider2D>(scene, "Sprite", {0, 0, 0}, CardLayer);
        trigger->SetIsTrigger(true);
        trigger->Owner().AddComponent<TriggerLog>().log = &log;
        mover = &AddCollider<BoxCollider2D>(scene, "Mover", {5, 0, 0}, 0);
        mover->Owner().AddComponent<TriggerLog>().log = &log;
        // It overlaps the mover from the start, so a report between solids would show up in the
        // mover's log.
        AddCollider<BoxCollider2D>(scene, "Solid", {5, 0, 0}, 0);  // two solids never report
    });
    Frames(1);
    EXPECT_TRUE(log.empty());

    // The box now reaches left to x 0.4, inside the circle's radius of 0.5. Three frames of
    // overlap still give one entry per side, the trigger's first.
    mover->GetTransform().SetPosition({0.9f, 0, 0});
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Sprite<Mover", "Mover<Sprite"}));

    mover->GetTransform().SetPosition({3, 0, 0});
    // The frame in between is needed: without it the separation would go unseen and the return
    // would count as the same contact.
    Frames(1);
    mover->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(log.size(), 4u) << "leaving and coming back is a new contact";

    trigger->SetEnabled(false);
    // One frame with the trigger disabled ends the contact, although neither object has moved.
    Frames(1);
    trigger->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log.size(), 6u) << "re-enabling is a new contact";
}

TEST_F(Physics2DTest, DestroyingTheOtherSideFromACallbackIsSafe) {
    BoxCollider2D* mover = nullptr;
    LoadScene("Triggers", [&](Engine::Scene& scene) {
        auto& trigger = AddCollider<BoxCollider2D>(scene, "Sprite", {0, 0, 0}, 0);
        trigger.SetIsTrigger(true);
        auto& handler = trigger.Owner().AddComponent<TriggerLog>();
        handler.log = &log;
        // The trigger's side is told first, so the mover is destroyed before its own callback is
        // due.
        handler.onEnter = [](Collider2D& other) { other.Owner().Destroy(); };
        mover = &AddCollider<BoxCollider2D>(scene, "Mover", {0, 0, 0}, 0);
        mover->Owner().AddComponent<TriggerLog>().log = &log;
    });
    Frames(3);
    // The mover's handler would have added "Mover<Sprite"; its absence shows that a destroyed side
    // is no longer called.
    EXPECT_EQ(log, (std::vector<std::string>{"Sprite<Mover"}));
    // Both boxes covered the origin, and only the trigger is left to be found.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Everything())->Owner().Name(), "Sprite");
}

}  // namespace Quillbarrow::Tests
