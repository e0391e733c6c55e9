#pragma once

#include "engine/core/list.h"

/// The rules of tile matching, as plain functions over a grid. Nothing here needs a scene.
namespace bw::Tiles {

inline constexpr int kMaxCells = 50;

/// Row 0 is the top and column 0 the left. One step beyond the board lies its outer ring.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

struct Pair {
    Cell first;
    Cell second;

    bool operator==(const Pair&) const = default;
};

/// A tile goes from one cell to another.
struct Move {
    Cell from;
    Cell to;
};

/// The kind of tile in each cell of a board.
struct Grid {
    static constexpr int kEmpty = -1;

    int width;
    int height;
    List<int> kinds;  ///< Row by row.

    Grid(int columns, int rows) : width(columns), height(rows), kinds(columns * rows, kEmpty) {}

    int IndexOf(Cell cell) const { return cell.row * width + cell.column; }
    Cell CellAt(int index) const { return {index / width, index % width}; }
    int& operator[](Cell cell) { return kinds[IndexOf(cell)]; }
    int operator[](Cell cell) const { return kinds[IndexOf(cell)]; }

    bool Contains(Cell cell) const {
        return cell.row >= 0 && cell.row < height && cell.column >= 0 && cell.column < width;
    }
    /// All around the board is empty too.
    bool IsEmpty(Cell cell) const { return !Contains(cell) || (*this)[cell] == kEmpty; }

    /// The cells that hold a tile, row by row.
    List<Cell> Occupied() const {
        List<Cell> cells;
        for (int index = 0; index < kinds.Count(); ++index) {
            if (kinds[index] != kEmpty) cells.push_back(CellAt(index));
        }
        return cells;
    }
};

}  // namespace bw::Tiles
