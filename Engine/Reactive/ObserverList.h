#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Reactive/Subscription.h"

namespace Quillbarrow::Engine::internal {

// The subscribers of one observable, in subscription order. A notification calls the observers
// that were subscribed when it began and are still subscribed when their turn comes. Notifications
// may nest: one started from inside an observer runs to its end before the outer one goes on.
// Held through a shared pointer so that a notification survives the observable's destruction.
template <class... Args>
class ObserverList : public std::enable_shared_from_this<ObserverList<Args...>> {
public:
    using Observer = std::function<void(Args...)>;

    class Entry final : public SubscriptionSlot {
    public:
        Entry(Observer observer, std::weak_ptr<ObserverList> list)
            : _observer(std::move(observer)), _list(std::move(list)) {}

        [[nodiscard]] bool IsSubscribed() const { return _subscribed; }
        void Call(Args... args) const { _observer(args...); }
        void Unsubscribe() override {
            _subscribed = false;
            if (auto list = _list.lock()) {
                list->PruneIfIdle();
            }
        }

    private:
        Observer _observer;
        std::weak_ptr<ObserverList> _list;
        bool _subscribed = true;
    };

    [[nodiscard]] std::shared_ptr<Entry> Add(Observer observer) {
        auto entry = std::make_shared<Entry>(std::move(observer), this->weak_from_this());
        _entries.push_back(entry);
        return entry;
    }

    void Notify(Args... args) {
        const auto self = this->shared_from_this();
        NotifyingScope scope(*this);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = _entries[i];
            if (entry->IsSubscribed()) {
                entry->Call(args...);
            }
        }
    }

    void UnsubscribeAll() {
        const auto entries = _entries;
        for (const auto& entry : entries) {
            entry->Unsubscribe();
        }
    }

    [[nodiscard]] std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            _entries.begin(), _entries.end(), [](const auto& e) { return e->IsSubscribed(); }));
    }

private:
    // Entries are only erased between notifications, so indices stay valid while one runs.
    class NotifyingScope {
    public:
        explicit NotifyingScope(ObserverList& list) : _list(list) { ++_list._notifying; }
        ~NotifyingScope() {
            --_list._notifying;
            _list.PruneIfIdle();
        }
        NotifyingScope(const NotifyingScope&) = delete;
        NotifyingScope& operator=(const NotifyingScope&) = delete;

    private:
        ObserverList& _list;
    };

    void PruneIfIdle() {
        if (_notifying == 0) {
            std::erase_if(_entries, [](const auto& e) { return !e->IsSubscribed(); });
        }
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _notifying = 0;
};

}  // namespace Quillbarrow::Engine::internal
