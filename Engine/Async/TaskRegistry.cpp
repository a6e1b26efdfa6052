/*
 * Tracks promises in two arrays, bound and adopted, and lets each promise hold its own index in
 * them. Removal therefore needs no search: the last entry fills the gap and has its index
 * rewritten, which means order is not kept. An index of -1 marks a promise as absent from that
 * array.
 */
#include "Engine/Async/TaskRegistry.h"

#include "Engine/Async/PromiseBase.h"

namespace Quillbarrow::Engine::internal {

void TaskRegistry::Reserve(std::size_t capacity) {
    _bound.reserve(capacity);
    _adopted.reserve(capacity);
}

void TaskRegistry::AddBound(PromiseBase& promise) {
    promise._boundIndex = static_cast<std::int32_t>(_bound.size());
    _bound.push_back(&promise);
}

void TaskRegistry::RemoveBound(PromiseBase& promise) noexcept {
    if (promise._boundIndex < 0) {
        return;
    }
    // If the promise is itself the last entry, the copy and index write land on itself; its index
    // must therefore become -1 after them.
    PromiseBase* moved = _bound.back();
    _bound[static_cast<std::size_t>(promise._boundIndex)] = moved;
    moved->_boundIndex = promise._boundIndex;
    _bound.pop_back();
    promise._boundIndex = -1;
}

// Gathers without removing, because RemoveBound would reorder _bound under the loop.
void TaskRegistry::CollectDeadOwners(std::vector<PromiseBase*>& dead) const {
    for (PromiseBase* promise : _bound) {
        if (!promise->IsOwnerAlive()) {
            dead.push_back(promise);
        }
    }
}

void TaskRegistry::Adopt(PromiseBase& promise, std::string name) {
    promise._adoptedIndex = static_cast<std::int32_t>(_adopted.size());
    _adopted.push_back({&promise, std::move(name)});
}

// The promise must be adopted at this point, as its index is used unchecked.
std::string TaskRegistry::Disown(PromiseBase& promise) noexcept {
    const auto index = static_cast<std::size_t>(promise._adoptedIndex);
    std::string name = std::move(_adopted[index].name);
    // The last entry is popped directly, avoiding a move of its name onto itself.
    if (index + 1 != _adopted.size()) {
        _adopted[index] = std::move(_adopted.back());
        _adopted[index].promise->_adoptedIndex = static_cast<std::int32_t>(index);
    }
    _adopted.pop_back();
    promise._adoptedIndex = -1;
    return name;
}

void TaskRegistry::DisownAll(std::vector<PromiseBase*>& released) {
    for (Adopted& adopted : _adopted) {
        adopted.promise->_adoptedIndex = -1;
        released.push_back(adopted.promise);
    }
    _adopted.clear();
}

// With the index at -1, a later RemoveBound returns early.
void TaskRegistry::DetachAll() noexcept {
    for (PromiseBase* promise : _bound) {
        promise->_boundIndex = -1;
        promise->_scheduler = nullptr;
    }
    _bound.clear();
}

}  // namespace Quillbarrow::Engine::internal
