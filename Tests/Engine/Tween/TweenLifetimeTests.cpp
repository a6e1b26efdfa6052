/*
 * Drives tweens and sequences frame by frame while the objects they write to are destroyed or
 * their tokens cancelled. The setters and callbacks hold plain references, so a tween that ran on
 * after its owner would write into freed memory. A tween is tied to a lifetime through BindTo,
 * except the transform move, which ends with its object unaided. The counters and handles then
 * show that nothing more ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Core/Lifetime.h"
#include "Tests/Engine/Tween/TweenFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::CancellationSource;
using Engine::Tween;
using Engine::Tweens;

// Something a tween's setter and callbacks reach into, that can be destroyed mid-tween.
struct Owner {
    Engine::Lifetime lifetime;
    float alpha = 0.0f;
    int callbacks = 0;
};

// FadeOwner leaves the tween unbound, so the caller must bind it or keep the owner alive. The fade
// lasts 30 frames, and updates and completion raise the same counter, so either kind of stray call
// shows.
class TweenLifetimeTest : public TweenFixture {
protected:
    Tween FadeOwner(Owner& owner) {
        return Tweens::To<float>([&owner] { return owner.alpha; },
                                 [&owner](float a) { owner.alpha = a; }, 1.0f, 0.5f)
            .OnUpdate([&owner] { ++owner.callbacks; })
            .OnComplete([&owner] { ++owner.callbacks; });
    }
};

TEST_F(TweenLifetimeTest, TweenBoundToALifetimeDiesWithItAndRunsNothingMore) {
    auto owner = std::make_unique<Owner>();
    Tween fade = FadeOwner(*owner).BindTo(owner->lifetime.Token());
    Frames(3);
    EXPECT_EQ(owner->callbacks, 3);

    owner.reset();
    Frames(60);  // under the address sanitizer a touch of the dead owner fails here
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

TEST_F(TweenLifetimeTest, CancelledTokenStopsTheTweenWhereItStands) {
    Owner owner;
    CancellationSource board;
    Tween fade = FadeOwner(owner).BindTo(board.Token());
    Frames(3);
    const float reached = owner.alpha;

    board.Cancel();
    fade.Kill(true);  // too late: the token already ended it
    Frames(60);
    EXPECT_EQ(owner.alpha, reached);
    EXPECT_EQ(owner.callbacks, 3);
}

// The dead first tween keeps its 30-frame slot. At frame 43 the second is therefore 13 frames in,
// with alpha strictly between 0 and 1; had the slot been dropped, 40 frames would have finished
// it.
TEST_F(TweenLifetimeTest, SequenceOrTweenInsideItBoundToAnEndedLifetimeRunsNoCallback) {
    auto owner = std::make_unique<Owner>();
    auto other = std::make_unique<Owner>();
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(FadeOwner(*owner).BindTo(owner->lifetime.Token()))
        .Append(FadeOwner(*other))
        .AppendCallback([&other] { ++other->callbacks; })
        .BindTo(other->lifetime.Token());
    Frames(3);
    owner.reset();  // the first tween dies; the sequence goes on
    Frames(40);
    EXPECT_GT(other->alpha, 0.0f);
    EXPECT_LT(other->alpha, 1.0f);
    EXPECT_GT(other->callbacks, 0);

    other.reset();
    // Long enough to pass frame 60, where the appended callback would have dereferenced the
    // emptied pointer.
    Frames(30);
    EXPECT_FALSE(sequence.IsActive());
}

// A restarted loop sets its tweens back to their start values, but never one whose owner is gone.
TEST_F(TweenLifetimeTest, LoopingSequenceRewindsNoTweenWhoseOwnerIsGone) {
    auto owner = std::make_unique<Owner>();
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(FadeOwner(*owner).BindTo(owner->lifetime.Token()))
        .AppendInterval(0.1f)
        .SetLoops(Engine::InfiniteLoops);
    // One loop is 0.5 s plus 0.1 s, or 36 frames, so the owner goes during the interval. The next
    // 60 frames cross the restarts at 36 and 72.
    Frames(33);
    owner.reset();
    Frames(60);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweenLifetimeTest, TransformTweenDiesWithItsObject) {
    int callbacks = 0;
    auto& scene = LoadScene("S", [](Engine::Scene& s) { s.CreateObject("Card"); });
    Engine::GameObject& card = scene.Root(0);
    Tween move = Tweens::Move(card.GetTransform(), {0.0f, 5.0f, 0.0f}, 0.5f)
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; });
    Frames(3);
    EXPECT_EQ(callbacks, 3);

    card.Destroy();
    Frames(60);
    EXPECT_EQ(callbacks, 3);
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
}  // namespace Quillbarrow::Tests
