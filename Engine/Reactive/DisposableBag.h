#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Reactive/IDisposable.h"

namespace Quillbarrow::Engine {

// Holds disposables (usually subscriptions) and disposes them together, in the order they were
// added: on Dispose, and at the latest when the bag itself is destroyed. After Dispose the bag is
// empty and can be filled again.
class DisposableBag final : public IDisposable {
public:
    DisposableBag() = default;
    ~DisposableBag() override { Dispose(); }
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;
    DisposableBag(DisposableBag&& other) noexcept = default;
    // Disposes what this bag held before taking the other's contents.
    DisposableBag& operator=(DisposableBag&& other) noexcept;

    void Add(std::unique_ptr<IDisposable> disposable);
    template <class D>
    requires std::derived_from<std::decay_t<D>, IDisposable>
    void Add(D&& disposable) {
        Add(std::make_unique<std::decay_t<D>>(std::forward<D>(disposable)));
    }

    void Dispose() override;
    [[nodiscard]] std::size_t Count() const { return _items.size(); }

private:
    std::vector<std::unique_ptr<IDisposable>> _items;
};

}  // namespace Quillbarrow::Engine
