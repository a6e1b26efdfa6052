/*
 * Moves child tweens and runs callbacks along the time line of one sequence. Items are laid out
 * with Insert and the Append methods until the first step; after that CanChange refuses, so the
 * list stays fixed while it is walked. TweenCore then calls Render, which walks the items forward
 * or in reverse and drives the children through GotoNested, with done marking what the current
 * pass has dealt with.
 */
#include "Engine/Tween/SequenceCore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine::internal {

bool SequenceCore::CanChange(std::string_view what) const {
    if (HasStarted() || IsFinished() || IsNested()) {
        Log::Warning(std::string("Tween sequence: ") + std::string(what) +
                     " ignored, the sequence has already played or is inside another.");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(float atSeconds, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("adding a tween")) {
        return false;
    }
    // Refusing itself here, and changes to a nested sequence in CanChange, keeps sequences from
    // owning each other in a ring.
    if (!tween || tween.get() == this || tween->HasStarted() || tween->IsFinished() ||
        tween->IsNested()) {
        Log::Warning(
            "Tween sequence: a tween that has played, finished or joined a sequence "
            "cannot be added.");
        return false;
    }
    tween->MarkNested();
    // GotoNested ignores the child's delay, so it is folded into the start: at 1 with delay 0.5
    // and span 2, the child runs from 1.5 to 3.5.
    const float start = std::max(atSeconds, 0.0f) + tween->Delay();
    _items.push_back(Item{start, tween, {}, false});
    _duration = std::max(_duration, start + tween->NestedDuration());
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    if (!CanChange("a callback")) {
        return false;
    }
    _items.push_back(Item{_duration, nullptr, std::move(callback), false});
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanChange("an interval")) {
        return false;
    }
    _duration += std::max(seconds, 0.0f);
    return true;
}

void SequenceCore::Render(float from, float to, bool forward) {
    if (forward) {
        PlayForward(to);
    } else {
        PlayBackward(from, to);
    }
}

void SequenceCore::PlayForward(float to) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (!CanRun()) {
            return;
        }
        // Items are not sorted by start, so a later one may still be due: skip, don't stop.
        if (item.done || to < item.start) {
            continue;
        }
        if (!item.tween) {
            // Marked before the call, so a callback that completes the sequence is not run a
            // second time in this pass.
            item.done = true;
            if (item.callback) {
                item.callback();
            }
            continue;
        }
        const float local = to - item.start;
        item.tween->GotoNested(local);
        item.done = local >= item.tween->NestedDuration();
    }
}

void SequenceCore::PlayBackward(float from, float to) {
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (!CanRun()) {
            return;
        }
        if (!item->tween || !item->tween->HasStarted()) {
            continue;
        }
        const float span = item->tween->NestedDuration();
        // Going from 5 back to 3, an item over 0 to 2 is skipped and one over 4 to 6 is clamped to
        // its start.
        if (item->start > from || item->start + span < to) {
            continue;
        }
        item->tween->GotoNested(std::clamp(to - item->start, 0.0f, span));
        item->done = false;
    }
}

void SequenceCore::OnLoopBegin(bool restarted) {
    if (restarted) {
        OnRewind();
    } else {
        ResetItems();
    }
}

void SequenceCore::OnRewind() {
    // Where children share a value, the earliest one's start value is written last and stays.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (item->tween) {
            item->tween->Rewind();
        }
    }
    ResetItems();
}

void SequenceCore::ResetItems() {
    for (Item& item : _items) {
        item.done = false;
    }
}

}  // namespace Quillbarrow::Engine::internal
