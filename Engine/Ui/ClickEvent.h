#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quillbarrow::Engine {

// Identifies one added listener, for removing exactly that one.
class ClickListener {
public:
    ClickListener() = default;
    [[nodiscard]] bool IsValid() const { return _id != 0; }
    bool operator==(const ClickListener&) const = default;

private:
    friend class ClickEvent;
    explicit ClickListener(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// A button's click listeners, called in the order added. During a call a listener may remove
// itself or others (a removed one is not called later in that call) or add new ones (called
// from the next click on).
class ClickEvent {
public:
    ClickListener AddListener(std::function<void()> listener);
    // Returns whether the listener was there.
    bool RemoveListener(ClickListener listener);
    void RemoveAllListeners();
    [[nodiscard]] std::size_t ListenerCount() const { return _entries.size(); }

    void Invoke();

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void()>> call;
    };
    [[nodiscard]] bool IsRegistered(std::uint64_t id) const;

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
};

}  // namespace Quillbarrow::Engine
