/*
 * Checks what an enemy view shows while it is lent out, and that none of it survives a trip
 * through the pool. Views are lent through the enemy manager, which gives them their colour's
 * tint, and handed back through PoolManager::Return. Health is fed in directly with SetHealthData,
 * which drives both the bar and the hit flash. A reused view must behave as if new, so the tests
 * look for leftovers from its previous enemy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tests/Scripts/Enemies/EnemyManagerFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Controllers::EnemyVisualController;
using Enums::ColorName;
using Enums::EnemyType;

class EnemyViewTests : public EnemyManagerFixture {
protected:
    EnemyVisualController& Lend(ColorName color = ColorName::Blue) {
        EnemyVisualController* view = Manager().CreateAndGetEnemyVisual(EnemyType::Orc, color);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Lends until the pool, first in first out, hands back the given view.
    EnemyVisualController* LendAgain(EnemyVisualController& view, ColorName color) {
        // A returned view goes to the back of the queue, so the ones ahead of it are lent first
        // and kept. If 400 tries don't reach it, the last view lent comes back instead, so callers
        // must compare the result.
        EnemyVisualController* lent = nullptr;
        for (int i = 0; i < 400 && lent != &view; ++i) {
            lent = &Lend(color);
        }
        return lent;
    }
};

// The bar's object and renderer, as the view's template made them.
struct BarParts {
    Engine::GameObject* object = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
};

// Passing true includes inactive objects, which matters because the bar starts hidden. The body's
// renderer is in the list as well and is skipped by its owner. Without a bar, both pointers are
// null.
BarParts BarOf(EnemyVisualController& view) {
    for (Engine::SpriteRenderer* renderer :
         view.Owner().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        if (&renderer->Owner() != &view.Owner()) {
            return {&renderer->Owner(), renderer};
        }
    }
    return {};
}

TEST_F(EnemyViewTests, TheBarShowsTheShareOfHealthOnceHurtAndNeverANaNLength) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float current;
        float max;
        bool shown;
        float width;
    };
    // The width is the share of the full 3.0: 10 of 20 gives 1.5. A negative health, a maximum of
    // 0 and a NaN all give 0, so neither a negative nor a NaN length reaches the renderer.
    const Case cases[] = {
        {"full health shows no bar", 20, 20, false, 3.0f},
        {"half health", 10, 20, true, 1.5f},
        {"dead", -4, 20, true, 0.0f},
        {"a maximum of 0", 5, 0, true, 0.0f},
        {"a health that is not a number", nan, 20, true, 0.0f},
    };
    LoadBattle();
    for (const Case& c : cases) {
        EnemyVisualController& view = Lend();
        view.SetHealthData(20, 20);
        view.SetHealthData(c.current, c.max);
        const BarParts bar = BarOf(view);
        ASSERT_NE(bar.object, nullptr);
        EXPECT_EQ(bar.object->ActiveSelf(), c.shown) << c.name;
        EXPECT_FALSE(std::isnan(bar.renderer->Size().x)) << c.name;
        EXPECT_FLOAT_EQ(bar.renderer->Size().x, c.width) << c.name;
        Managers::PoolManager::Instance()->Return(view);
        EXPECT_FALSE(bar.object->ActiveSelf()) << c.name << ": hidden back in the pool";
    }
}

TEST_F(EnemyViewTests, AHitFlashesOnceAndAReusedViewStartsFromItsNewEnemy) {
    LoadBattle();
    EnemyVisualController& view = Lend();
    // The first value after lending is only a starting point for later drops.
    view.SetHealthData(20, 20);
    view.SetHealthData(19.95f, 20);  // 0.05: too small to flash
    Frames(2);
    EXPECT_EQ(view.FlashValue(), 0.0f);
    // Only 0.10 below the previous call, but 0.15 below 20: the ignored small hit didn't move the
    // reference, so small hits add up until they flash.
    view.SetHealthData(19.85f, 20);  // 0.15 below the last value reacted to
    // Nine frames are 0.15 s at 60 a second, the middle of a 0.3 s flash, where it is strongest.
    Frames(9);
    EXPECT_GT(view.FlashValue(), 0.5f) << "towards white";
    Frames(20);
    EXPECT_EQ(view.FlashValue(), 0.0f) << "and back within 0.3 s";

    // Handed back mid-flash and lent for a weaker enemy: no leftover flash, no flash for nothing.
    view.SetHealthData(10, 20);
    Frames(5);
    Managers::PoolManager::Instance()->Return(view);
    EXPECT_EQ(view.FlashValue(), 0.0f);
    EnemyVisualController* lent = LendAgain(view, ColorName::Blue);
    ASSERT_EQ(lent, &view);
    EnemyVisualController& again = *lent;
    // Lower than the 10 the view last showed, so a reference kept from the old enemy would flash
    // here. At 5 of 5 the bar stays hidden too.
    again.SetHealthData(5, 5);
    Frames(9);
    EXPECT_EQ(again.FlashValue(), 0.0f);
    EXPECT_FALSE(BarOf(again).object->ActiveSelf());
}

TEST_F(EnemyViewTests, TheBodyWearsItsColoursTintAndAReusedViewTakesTheNewOne) {
    LoadBattle();
    EnemyVisualController& view = Lend(ColorName::Red);
    // The pointer can be kept across returns because the same view, and so the same renderer, is
    // lent again each time.
    const auto* body = view.Owner().GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Color(), RedTint);
    Managers::PoolManager::Instance()->Return(view);
    ASSERT_EQ(LendAgain(view, ColorName::Blue), &view);
    EXPECT_EQ(body->Color(), BlueTint);
    Managers::PoolManager::Instance()->Return(view);
    // A colour without a row wears the first row's tint, as it takes its numbers.
    ASSERT_EQ(LendAgain(view, ColorName::Green), &view);
    EXPECT_EQ(body->Color(), BlueTint);
}

}  // namespace
}  // namespace Quillbarrow::Tests
