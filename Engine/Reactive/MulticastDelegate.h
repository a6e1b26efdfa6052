#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Reactive/Delegate.h"

namespace Quillbarrow::Engine {

// An ordered list of handlers called one after another. Invoke walks the list as it was when the
// call began: a handler added or removed during the call takes effect from the next one. The list
// is shared copy-on-write with the invocations under way, so invoking allocates nothing.
template <class... Args>
class MulticastDelegate {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) { Writable().push_back(std::move(handler)); }

    // Removes the last entry equal to the handler; nothing happens if there is none.
    void Remove(const Handler& handler) {
        if (!_handlers) {
            return;
        }
        auto last = std::find(_handlers->rbegin(), _handlers->rend(), handler);
        if (last == _handlers->rend()) {
            return;
        }
        const auto index = static_cast<std::ptrdiff_t>(std::distance(last, _handlers->rend()) - 1);
        auto& handlers = Writable();
        handlers.erase(handlers.begin() + index);
    }

    void Clear() { _handlers.reset(); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    [[nodiscard]] bool IsEmpty() const { return Count() == 0; }
    [[nodiscard]] std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
    [[nodiscard]] bool Contains(const Handler& handler) const {
        return _handlers &&
               std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }

private:
    // The list to change: the shared one when no invocation holds it, a copy otherwise.
    std::vector<Handler>& Writable() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace Quillbarrow::Engine
