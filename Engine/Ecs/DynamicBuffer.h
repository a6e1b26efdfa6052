#pragma once

#include <cstddef>
#include <vector>

namespace Quillbarrow::Engine::Ecs {

// A view of one entity's dynamic array of T. Valid until the next structural change of the
// world. Clearing keeps the room already gained, so a buffer refilled every frame allocates
// only while it grows.
template <class T>
class DynamicBuffer {
public:
    DynamicBuffer() = default;
    explicit DynamicBuffer(std::vector<T>& storage) : _storage(&storage) {}

    [[nodiscard]] bool IsValid() const { return _storage != nullptr; }
    [[nodiscard]] std::size_t Length() const { return _storage->size(); }
    [[nodiscard]] bool IsEmpty() const { return _storage->empty(); }
    [[nodiscard]] T& operator[](std::size_t index) const { return (*_storage)[index]; }
    void Add(const T& element) const { _storage->push_back(element); }
    void RemoveAt(std::size_t index) const {
        _storage->erase(_storage->begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() const { _storage->clear(); }
    [[nodiscard]] auto begin() const { return _storage->begin(); }
    [[nodiscard]] auto end() const { return _storage->end(); }

private:
    std::vector<T>* _storage = nullptr;
};

}  // namespace Quillbarrow::Engine::Ecs
