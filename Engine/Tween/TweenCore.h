#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/LoopType.h"

namespace Quillbarrow::Engine::internal {

// The timing shared by every tween and sequence: delay, loops, completion, callbacks and the
// tokens it dies with. Subclasses say how long one loop is and what a position in it looks like.
//
// Time after the delay is the play head t. One loop lasts d; loop k covers [k d, (k + 1) d). A
// yoyo loop with odd k plays its positions backwards. The start values are taken the first time
// the play head moves; a restarted loop replays from those same start values.
class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds) { _delay = seconds > 0.0f ? seconds : 0.0f; }
    void SetLoops(int loops, LoopType type);
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void BindTo(CancellationToken token) { _tokens.push_back(std::move(token)); }
    void SetTarget(const void* target) { _target = target; }

    [[nodiscard]] Ease GetEase() const { return _ease; }
    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] const void* Target() const { return _target; }
    // One loop, all loops (infinite when looping forever), and the span it takes in a sequence,
    // where a tween that loops forever plays one loop.
    [[nodiscard]] virtual float LoopDuration() const = 0;
    [[nodiscard]] float TotalDuration() const;
    [[nodiscard]] float NestedDuration() const;

    // A top-level tween's frame step.
    void Advance(float deltaSeconds);
    // Moves the play head of a tween placed in a sequence.
    void GotoNested(float playHead) { Goto(playHead, false); }
    // Back to the start values of a tween placed in a sequence, as if it had not played.
    void Rewind();
    // Jumps to the end as if played there, running the callbacks the end runs, then finishes.
    void Complete();
    // Stops for good; no callback runs any more.
    void Kill() { _killed = true; }

    [[nodiscard]] bool IsFinished() const { return _killed || _completed; }
    [[nodiscard]] bool IsKilled() const { return _killed; }
    [[nodiscard]] bool HasStarted() const { return _started; }
    [[nodiscard]] bool IsNested() const { return _nested; }
    void MarkNested() { _nested = true; }

protected:
    // Called once, the first time the play head moves: reads the start values.
    virtual void OnStart() {}
    // Shows a position inside one loop; the play head went from `from` to `to` (both in [0, d]).
    virtual void Render(float from, float to, bool forward) = 0;
    // A loop after the first begins; a restarted one rewinds to the start first.
    virtual void OnLoopBegin(bool restarted) { (void)restarted; }
    virtual void OnRewind() {}

    // False once killed or once a bound token has ended (which kills it): stop touching anything.
    [[nodiscard]] bool CanRun();

private:
    struct Position {
        int loop = 0;
        float inLoop = 0.0f;
        bool done = false;
    };

    void Goto(float playHead, bool forceEnd);
    [[nodiscard]] Position Locate(float playHead, bool forceEnd) const;
    [[nodiscard]] int LoopCount() const;
    void MoveTo(Position target);
    void JumpTo(Position target);
    void PlayTo(float inLoop);
    [[nodiscard]] bool IsBackwards(int loop) const;
    [[nodiscard]] float Mapped(int loop, float inLoop) const;
    void Finish();

    Ease _ease = DefaultEase;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::vector<CancellationToken> _tokens;
    const void* _target = nullptr;

    double _elapsed = 0.0;  // seconds since the first frame step, delay included
    int _loop = 0;
    float _inLoop = 0.0f;
    bool _started = false;
    bool _completed = false;
    bool _completing = false;
    bool _killed = false;
    bool _nested = false;
};

}  // namespace Quillbarrow::Engine::internal
