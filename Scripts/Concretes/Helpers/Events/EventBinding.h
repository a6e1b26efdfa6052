#pragma once

#include <type_traits>

#include "Engine/Core/Lifetime.h"
#include "Engine/Reactive/MulticastDelegate.h"
#include "Scripts/Abstracts/Events/IEventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"

namespace Quillbarrow::Helpers::Events {

// A listener's handlers for one event type. The listener owns it, registers it on EventBus<T> when
// enabled and deregisters it when disabled; a binding still registered when destroyed deregisters
// itself, so the bus never holds a dangling one.
template <Abstracts::Events::EventType T>
class EventBinding final : public Abstracts::Events::IEventBinding<T> {
public:
    using typename Abstracts::Events::IEventBinding<T>::Action;
    using typename Abstracts::Events::IEventBinding<T>::ActionWithArgs;

    EventBinding() = default;
    ~EventBinding() override { EventBus<T>::Deregister(*this); }
    EventBinding(const EventBinding&) = delete;
    EventBinding& operator=(const EventBinding&) = delete;

    void Add(ActionWithArgs onEventWithArgs) override { OnEventWithArgs.Add(onEventWithArgs); }
    void Add(Action onEventWithoutArgs) override { OnEventWithoutArgs.Add(onEventWithoutArgs); }
    void Remove(ActionWithArgs onEventWithArgs) override {
        OnEventWithArgs.Remove(onEventWithArgs);
    }
    void Remove(Action onEventWithoutArgs) override {
        OnEventWithoutArgs.Remove(onEventWithoutArgs);
    }

    // Each list is read when its turn comes: a change a handler makes applies from the next call.
    // A handler may even destroy the binding; the value handlers are then not called.
    void InvokeAll(T value) override {
        const Engine::LifetimeToken alive = _lifetime.Token();
        OnEventWithoutArgs.Invoke();
        if (alive.IsAlive()) {
            OnEventWithArgs.Invoke(value);
        }
    }

    // Shorthands for a handler that is a method of target: one taking the event value is added as
    // a value handler, one taking nothing as a no-argument handler.
    template <auto Method, class Target>
    void Add(Target& target) {
        Add(MakeHandler<Method>(target));
    }
    template <auto Method, class Target>
    void Remove(Target& target) {
        Remove(MakeHandler<Method>(target));
    }

    Engine::MulticastDelegate<> OnEventWithoutArgs;
    Engine::MulticastDelegate<T> OnEventWithArgs;

private:
    Engine::Lifetime _lifetime;

    template <auto Method, class Target>
    static auto MakeHandler(Target& target) {
        if constexpr (std::is_invocable_v<decltype(Method), Target&, T>) {
            return ActionWithArgs::template Bind<Method>(target);
        } else {
            return Action::template Bind<Method>(target);
        }
    }
};

}  // namespace Quillbarrow::Helpers::Events
