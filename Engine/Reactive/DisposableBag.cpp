#include "Engine/Reactive/DisposableBag.h"

#include <utility>

namespace Quillbarrow::Engine {

DisposableBag& DisposableBag::operator=(DisposableBag&& other) noexcept {
    if (this != &other) {
        Dispose();
        _items = std::move(other._items);
        other._items.clear();
    }
    return *this;
}

void DisposableBag::Add(std::unique_ptr<IDisposable> disposable) {
    if (disposable) {
        _items.push_back(std::move(disposable));
    }
}

// The items are taken out first, so a disposable that adds to this bag while being disposed
// neither disturbs the walk nor is lost.
void DisposableBag::Dispose() {
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) {
        item->Dispose();
    }
}

}  // namespace Quillbarrow::Engine
