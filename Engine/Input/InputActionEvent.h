#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Quillbarrow::Engine {

class InputAction;

// One notification of an action (started, performed or canceled). Handlers are removed by the
// handle Add returned; one removed while the notification runs is not called after that.
class InputActionEvent {
public:
    using Handler = std::function<void(const InputAction&)>;
    using Handle = int;

    Handle Add(Handler handler) {
        _handlers.emplace_back(++_lastHandle, std::move(handler));
        return _lastHandle;
    }
    bool Remove(Handle handle);
    [[nodiscard]] bool Contains(Handle handle) const;
    [[nodiscard]] std::size_t Count() const { return _handlers.size(); }

    // Calls the handlers present when the call began; stops if the action dies meanwhile.
    void Invoke(const InputAction& action) const;

private:
    std::vector<std::pair<Handle, Handler>> _handlers;
    Handle _lastHandle = 0;
};

}  // namespace Quillbarrow::Engine
