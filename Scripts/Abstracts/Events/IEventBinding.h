/*
 * Lets a listener register handlers that receive the event and handlers that take no argument,
 * both kept behind one binding per event type.
 */
#pragma once

#include "Engine/Reactive/Delegate.h"
#include "Scripts/Abstracts/Events/IEvent.h"

namespace Quillbarrow::Abstracts::Events {

// What the bus calls on a listener's binding.
template <EventType T>
class IEventBinding {
public:
    using Action = Engine::Delegate<void()>;
    using ActionWithArgs = Engine::Delegate<void(T)>;

    virtual ~IEventBinding() = default;

    virtual void Add(ActionWithArgs onEventWithArgs) = 0;
    virtual void Add(Action onEventWithoutArgs) = 0;
    virtual void Remove(ActionWithArgs onEventWithArgs) = 0;
    virtual void Remove(Action onEventWithoutArgs) = 0;
    // Taken by value, so the binding works on its own copy.
    virtual void InvokeAll(T value) = 0;
};

}  // namespace Quillbarrow::Abstracts::Events
