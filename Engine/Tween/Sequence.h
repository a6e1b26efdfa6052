#pragma once

#include <functional>
#include <memory>

#include "Engine/Tween/SequenceCore.h"
#include "Engine/Tween/Tween.h"

namespace Quillbarrow::Engine {

// A handle to a sequence: tweens and callbacks laid out on one time line and played as one tween.
// Build it in the frame it is made, before it plays; a tween placed in it no longer plays on its
// own and is stopped with the sequence. A tween that loops forever takes one loop's time there.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<internal::SequenceCore>& core)
        : Tween(core), _sequence(core) {}

    // Places the tween at the end of the time line (after its own delay, if any).
    Sequence& Append(const Tween& tween);
    // Places the tween at a time, from the start of the time line; it may overlap others.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& AppendInterval(float seconds);

private:
    [[nodiscard]] std::shared_ptr<internal::SequenceCore> LockSequence() const;

    std::weak_ptr<internal::SequenceCore> _sequence;
};

}  // namespace Quillbarrow::Engine
