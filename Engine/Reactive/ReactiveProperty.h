#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Engine/Reactive/ObserverList.h"
#include "Engine/Reactive/Subscription.h"

namespace Quillbarrow::Engine {

// A value that tells its subscribers when it changes.
// - Setting an equal value does nothing; a different value is stored, then every subscriber is
//   called synchronously, in subscription order, before the setter returns.
// - A new subscriber is called with the current value at once, inside Subscribe.
// - A subscriber added during a notification is not called in it; one disposed during it is not
//   called after.
// - A value set from inside a notification is not queued: it is stored and delivered to every
//   subscriber at once; then the outer notification goes on with its own, older value to the
//   subscribers it has not called yet.
// As an authored field it starts from the value given at construction (or read from content).
template <std::equality_comparable T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    ~ReactiveProperty() { _observers->UnsubscribeAll(); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value) {
            return;
        }
        _value = std::move(value);
        const T delivered = _value;
        const auto observers = _observers;
        observers->Notify(delivered);
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    template <std::invocable<const T&> Observer>
    [[nodiscard]] Subscription Subscribe(Observer&& observer) {
        const auto entry = _observers->Add(std::forward<Observer>(observer));
        const T current = _value;
        entry->Call(current);
        return Subscription(entry);
    }

    [[nodiscard]] std::size_t SubscriberCount() const { return _observers->Count(); }

private:
    T _value{};
    std::shared_ptr<internal::ObserverList<const T&>> _observers =
        std::make_shared<internal::ObserverList<const T&>>();
};

}  // namespace Quillbarrow::Engine
