/*
 * Forwards each building call to the shared SequenceCore if LockSequence yields one and otherwise
 * skips it, returning the handle either way so calls can be chained.
 */
#include "Engine/Tween/Sequence.h"

#include <utility>

namespace Quillbarrow::Engine {

// Gives null when Lock() is empty or _sequence has expired; a default-constructed handle has no
// core to lock either.
std::shared_ptr<internal::SequenceCore> Sequence::LockSequence() const {
    return Lock() ? _sequence.lock() : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto sequence = LockSequence()) {
        sequence->Append(tween.Lock());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto sequence = LockSequence()) {
        sequence->Insert(atSeconds, tween.Lock());
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = LockSequence()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = LockSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

}  // namespace Quillbarrow::Engine
