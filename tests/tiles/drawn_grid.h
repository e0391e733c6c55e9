#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "tiles/rules/grid.h"

namespace bw::Tiles {

/// A board from its rows, such as "A.B/B.A": a letter is a kind and a dot an empty cell.
inline Grid GridOf(std::string rows) {
    const int height = 1 + static_cast<int>(std::erase(rows, '/'));
    Grid grid(static_cast<int>(rows.size()) / height, height);
    std::ranges::transform(rows, grid.kinds.begin(),
                           [](char c) { return c == '.' ? Grid::kEmpty : c - 'A'; });
    return grid;
}

inline std::string RowsOf(const Grid& grid) {
    std::string rows;
    for (int index = 0; index < grid.kinds.Count(); ++index) {
        if (index > 0 && index % grid.width == 0) rows += '/';
        rows += grid.kinds[index] == Grid::kEmpty ? '.' : static_cast<char>('A' + grid.kinds[index]);
    }
    return rows;
}

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.row << ", " << cell.column << ')';
}

}  // namespace bw::Tiles
