/*
 * Turns elapsed time into a position inside a loop and has the subclass show it. Advance,
 * GotoNested and Complete all lead to Goto, which takes the start values once, locates the target,
 * moves there loop by loop and then runs the update and completion callbacks. Getters, setters and
 * callbacks may kill the tween on the way, so CanRun is asked again between steps and a kill or a
 * cancelled token ends the work early.
 */
#include "Engine/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillbarrow::Engine::internal {

namespace {
// A frame that jumps over more loops than this plays only the last of them.
constexpr int MaxLoopPassesPerStep = 64;
}  // namespace

void TweenCore::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? InfiniteLoops : std::max(loops, 1);
    _loopType = type;
}

float TweenCore::TotalDuration() const {
    return _loops < 0 ? std::numeric_limits<float>::infinity()
                      : LoopDuration() * static_cast<float>(_loops);
}

float TweenCore::NestedDuration() const {
    return _loops < 0 ? LoopDuration() : TotalDuration();
}

bool TweenCore::CanRun() {
    if (_killed) {
        return false;
    }
    for (const CancellationToken& token : _tokens) {
        if (token.IsCancellationRequested()) {
            _killed = true;
            return false;
        }
    }
    return true;
}

void TweenCore::Advance(float deltaSeconds) {
    if (_completed || !CanRun()) {
        return;
    }
    _elapsed += deltaSeconds;
    if (_elapsed < _delay) {
        return;
    }
    // The part of the frame past the delay is played at once: delay 1 and elapsed 1.25 give a play
    // head of 0.25.
    Goto(static_cast<float>(_elapsed - _delay), false);
}

void TweenCore::Complete() {
    if (_completing || IsFinished()) {
        return;
    }
    // Stops a callback run by this completion from starting it again.
    _completing = true;
    Goto(0.0f, true);
    _completing = false;
}

void TweenCore::Rewind() {
    if (!_started || !CanRun()) {
        return;
    }
    // _started stays set, so the start values are not read again.
    _loop = 0;
    _inLoop = 0.0f;
    _completed = false;
    OnRewind();
}

void TweenCore::Goto(float playHead, bool forceEnd) {
    if (!CanRun()) {
        return;
    }
    if (!_started) {
        _started = true;
        OnStart();
        if (!CanRun()) {
            return;
        }
    }
    const Position target = Locate(playHead, forceEnd);
    MoveTo(target);
    if (!CanRun()) {
        return;
    }
    if (_onUpdate) {
        _onUpdate();
        if (!CanRun()) {
            return;
        }
    }
    if (target.done) {
        Finish();
    }
}

int TweenCore::LoopCount() const {
    return _nested && _loops < 0 ? 1 : _loops;
}

TweenCore::Position TweenCore::Locate(float playHead, bool forceEnd) const {
    const float duration = LoopDuration();
    const int count = LoopCount();
    // A loop without length is over at once, whatever the loop count, and must not reach the
    // division below.
    if (duration <= 0.0f) {
        return {0, 0.0f, true};
    }
    if (forceEnd) {
        return {count < 0 ? _loop : count - 1, duration, true};
    }
    if (count > 0 && playHead >= duration * static_cast<float>(count)) {
        return {count - 1, duration, true};
    }
    // With loops of length 2, a play head of 5 gives loop 2 at position 1. The clamp absorbs
    // rounding.
    const int loop = std::max(0, static_cast<int>(std::floor(playHead / duration)));
    const float inLoop = std::clamp(playHead - static_cast<float>(loop) * duration, 0.0f, duration);
    return {loop, inLoop, false};
}

void TweenCore::MoveTo(Position target) {
    if (target.loop < _loop || (target.loop == _loop && target.inLoop < _inLoop)) {
        JumpTo(target);
        return;
    }
    // Going from loop 0 to loop 100 sets _loop to 99, which the code below plays whole before it
    // enters loop 100.
    if (target.loop - _loop > MaxLoopPassesPerStep) {
        _loop = target.loop - 1;
        _inLoop = 0.0f;
        OnLoopBegin(_loopType == LoopType::Restart);
    }
    while (_loop < target.loop) {
        PlayTo(LoopDuration());
        if (!CanRun()) {
            return;
        }
        ++_loop;
        _inLoop = 0.0f;
        OnLoopBegin(_loopType == LoopType::Restart);
        if (!CanRun()) {
            return;
        }
    }
    PlayTo(target.inLoop);
}

// Only a tween inside a sequence moves back in time: the sequence is playing a yoyo loop backwards.
void TweenCore::JumpTo(Position target) {
    const float from = target.loop == _loop ? Mapped(_loop, _inLoop) : LoopDuration();
    _loop = target.loop;
    _inLoop = target.inLoop;
    // A tween taken back from its end can finish again, and then runs its completion callback
    // again.
    _completed = false;
    const float to = Mapped(_loop, _inLoop);
    Render(from, to, to > from);
}

void TweenCore::PlayTo(float inLoop) {
    const float from = Mapped(_loop, _inLoop);
    _inLoop = inLoop;
    Render(from, Mapped(_loop, _inLoop), !IsBackwards(_loop));
}

bool TweenCore::IsBackwards(int loop) const {
    return _loopType == LoopType::Yoyo && loop % 2 == 1;
}

float TweenCore::Mapped(int loop, float inLoop) const {
    // In yoyo loop 1 of length 2, a play head 0.5 into the loop maps to position 1.5.
    return IsBackwards(loop) ? LoopDuration() - inLoop : inLoop;
}

void TweenCore::Finish() {
    if (_completed) {
        return;
    }
    // Set first, so that the tween already counts as finished inside its completion callback.
    _completed = true;
    if (_onComplete) {
        _onComplete();
    }
}

}  // namespace Quillbarrow::Engine::internal
