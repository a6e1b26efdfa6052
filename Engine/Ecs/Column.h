#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Quillbarrow::Engine::Ecs {

// One component type's values for every entity of an archetype, or a command buffer's payloads,
// stored contiguously. Structural changes go through the virtual interface; iteration reads the
// typed vector directly.
class IColumn {
public:
    virtual ~IColumn() = default;
    [[nodiscard]] virtual std::size_t Size() const = 0;
    virtual void PushDefaults(std::size_t count) = 0;
    virtual void PushCopies(const IColumn& source, std::size_t row, std::size_t count) = 0;
    virtual void PushMove(IColumn& source, std::size_t row) = 0;
    virtual void Assign(std::size_t row, const IColumn& source, std::size_t sourceRow) = 0;
    // Moves the last value into row and drops the last.
    virtual void SwapRemove(std::size_t row) = 0;
    virtual void Clear() = 0;
};

template <class T>
class Column final : public IColumn {
public:
    [[nodiscard]] std::size_t Size() const override { return _values.size(); }
    void PushDefaults(std::size_t count) override { _values.resize(_values.size() + count); }
    // Grows by defaults and then fills: inserting count copies goes through a temporary per copy
    // and is several times slower for small values.
    void PushCopies(const IColumn& source, std::size_t row, std::size_t count) override {
        const T value = Cast(source)._values[row];  // growing may move the original
        const std::size_t first = _values.size();
        _values.resize(first + count);
        std::fill_n(_values.begin() + static_cast<std::ptrdiff_t>(first), count, value);
    }
    void PushMove(IColumn& source, std::size_t row) override {
        _values.push_back(std::move(Cast(source)._values[row]));
    }
    void Assign(std::size_t row, const IColumn& source, std::size_t sourceRow) override {
        _values[row] = Cast(source)._values[sourceRow];
    }
    void SwapRemove(std::size_t row) override {
        if (row + 1 != _values.size()) {
            _values[row] = std::move(_values.back());
        }
        _values.pop_back();
    }
    void Clear() override { _values.clear(); }

    void Push(const T& value) { _values.push_back(value); }
    [[nodiscard]] T& At(std::size_t row) { return _values[row]; }
    [[nodiscard]] const T& At(std::size_t row) const { return _values[row]; }
    [[nodiscard]] T* Data() { return _values.data(); }

    static Column& Cast(IColumn& column) { return static_cast<Column&>(column); }
    static const Column& Cast(const IColumn& column) { return static_cast<const Column&>(column); }

private:
    std::vector<T> _values;
};

}  // namespace Quillbarrow::Engine::Ecs
