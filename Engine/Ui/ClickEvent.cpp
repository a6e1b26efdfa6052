/*
 * Keeps click callbacks under increasing ids and calls them from a copied list, checking each id
 * against the live list just before its call.
 */
#include "Engine/Ui/ClickEvent.h"

#include <algorithm>

namespace Quillbarrow::Engine {

ClickListener ClickEvent::AddListener(std::function<void()> listener) {
    // Ids count up from 1, so a default listener handle, whose id is 0, matches no entry.
    const std::uint64_t id = _nextId++;
    _entries.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
    return ClickListener(id);
}

bool ClickEvent::RemoveListener(ClickListener listener) {
    const auto removed =
        std::erase_if(_entries, [&](const Entry& entry) { return entry.id == listener._id; });
    return removed > 0;
}

void ClickEvent::RemoveAllListeners() {
    _entries.clear();
}

bool ClickEvent::IsRegistered(std::uint64_t id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const Entry& entry) { return entry.id == id; });
}

void ClickEvent::Invoke() {
    // The snapshot keeps each callable alive while it runs, even if it removes itself.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) {
        // Calling an empty std::function throws std::bad_function_call, so one that was added
        // empty is passed over.
        if (IsRegistered(entry.id) && *entry.call) {
            (*entry.call)();
        }
    }
}

}  // namespace Quillbarrow::Engine
