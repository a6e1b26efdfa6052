#pragma once

#include <cstddef>
#include <vector>

namespace Quillbarrow::Engine {

class InputAction;

// The enabled actions the input system updates. An action removed during an update leaves a hole
// that is skipped and compacted at the next update, so removal is safe from any callback.
class InputActionRegistry {
public:
    void Add(InputAction& action);
    void Remove(const InputAction& action);
    void Compact();

    // Counts input updates, so an action can tell whether an edge happened in this frame's.
    void BeginUpdate() { ++_update; }
    [[nodiscard]] long long CurrentUpdate() const { return _update; }

    [[nodiscard]] std::size_t Size() const { return _actions.size(); }
    // Null where an action was removed since the last compaction.
    [[nodiscard]] InputAction* At(std::size_t index) const { return _actions[index]; }

private:
    std::vector<InputAction*> _actions;
    long long _update = 0;
};

}  // namespace Quillbarrow::Engine
