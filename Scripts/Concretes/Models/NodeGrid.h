#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Engine/Math/Int2.h"
#include "Scripts/Abstracts/Controllers/ICardHolderController.h"

namespace Quillbarrow::Models {

// The board's cells by (column, row): column 0 at the left, row 0 at the bottom. Non-owning.
class NodeGrid {
public:
    using Node = Abstracts::Controllers::ICardHolderController;

    NodeGrid() = default;
    NodeGrid(int columns, int rows)
        : _columns(std::max(columns, 0)),
          _rows(std::max(rows, 0)),
          _nodes(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), nullptr) {}

    [[nodiscard]] int Columns() const { return _columns; }
    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < _columns && y < _rows;
    }
    // Null outside the grid.
    [[nodiscard]] Node* At(int x, int y) const {
        return Contains(x, y) ? _nodes[Slot(x, y)] : nullptr;
    }
    void Set(int x, int y, Node* node) {
        if (Contains(x, y)) {
            _nodes[Slot(x, y)] = node;
        }
    }
    // The (column, row) of a cell, scanning the grid; empty when it is not on it.
    [[nodiscard]] std::optional<Engine::Int2> IndexOf(const Node* node) const {
        if (!node) {
            return std::nullopt;
        }
        const auto it = std::find(_nodes.begin(), _nodes.end(), node);
        if (it == _nodes.end()) {
            return std::nullopt;
        }
        const int slot = static_cast<int>(it - _nodes.begin());
        return Engine::Int2{slot % _columns, slot / _columns};
    }

private:
    [[nodiscard]] std::size_t Slot(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_columns) +
               static_cast<std::size_t>(x);
    }

    int _columns = 0;
    int _rows = 0;
    std::vector<Node*> _nodes;  // row by row from the bottom: (x, y) at y * columns + x
};

}  // namespace Quillbarrow::Models
