#pragma once

#include <memory>

#include "Engine/Reactive/IDisposable.h"

namespace Quillbarrow::Engine {

namespace internal {
// The observer side of one subscription, owned by the observable's list.
class SubscriptionSlot {
public:
    virtual ~SubscriptionSlot() = default;
    virtual void Unsubscribe() = 0;
};
}  // namespace internal

// The handle a Subscribe call returns. Disposing it stops the observer from being called, even in
// a notification under way. It refers to the observable weakly: disposing after the observable is
// gone, or disposing twice, does nothing. Dropping the handle does not unsubscribe; keep it in a
// DisposableBag that is disposed when its owner stops listening.
class Subscription final : public IDisposable {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<internal::SubscriptionSlot> slot)
        : _slot(std::move(slot)) {}

    void Dispose() override;

private:
    std::weak_ptr<internal::SubscriptionSlot> _slot;
};

}  // namespace Quillbarrow::Engine
