#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Engine/Reactive/ObserverList.h"
#include "Engine/Reactive/Subscription.h"

namespace Quillbarrow::Engine {

// A signal with no stored value: OnNext calls every subscriber, in subscription order, with the
// same rules as a reactive property's notification (added during a call: not called in it;
// disposed during it: not called after). Subscribing hands over nothing.
template <class... Args>
class Subject {
public:
    Subject() = default;
    ~Subject() { _observers->UnsubscribeAll(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(Args... args) {
        const auto observers = _observers;
        observers->Notify(args...);
    }

    template <std::invocable<Args...> Observer>
    [[nodiscard]] Subscription Subscribe(Observer&& observer) {
        return Subscription(_observers->Add(std::forward<Observer>(observer)));
    }

    [[nodiscard]] std::size_t SubscriberCount() const { return _observers->Count(); }

private:
    std::shared_ptr<internal::ObserverList<Args...>> _observers =
        std::make_shared<internal::ObserverList<Args...>>();
};

}  // namespace Quillbarrow::Engine
