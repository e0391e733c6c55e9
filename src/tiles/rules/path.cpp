#include "tiles/rules/path.h"

#include <algorithm>

namespace bw::Tiles {
namespace {

/// Whether the row is empty strictly between two columns.
bool CheckEmptyLineX(const Grid& grid, int row, int from, int to) {
    for (int column = std::min(from, to) + 1; column < std::max(from, to); ++column) {
        if (!grid.IsEmpty({row, column})) return false;
    }
    return true;
}

/// Whether the column is empty strictly between two rows.
bool CheckEmptyLineY(const Grid& grid, int column, int from, int to) {
    for (int row = std::min(from, to) + 1; row < std::max(from, to); ++row) {
        if (!grid.IsEmpty({row, column})) return false;
    }
    return true;
}

bool IsClear(const Grid& grid, Cell from, Cell to) {
    return from.row == to.row ? CheckEmptyLineX(grid, from.row, from.column, to.column)
                              : CheckEmptyLineY(grid, from.column, from.row, to.row);
}

/// Tries the paths between two tiles in the order asked for, and keeps the first that is open.
class Search {
public:
    Search(const Grid& grid, Cell from, Cell to) : grid_(grid), from_(from), to_(to) {}

    Search& Straight() { return Try({}); }
    Search& Corner(Cell corner) { return Try({corner}); }
    Search& AlongRow(int row) { return Try({{row, from_.column}, {row, to_.column}}); }
    Search& AlongColumn(int column) { return Try({{from_.row, column}, {to_.row, column}}); }

    /// Each row strictly between the two, beginning next to `start`.
    Search& RowsBetween(int start, int end) { return Each(&Search::AlongRow, start, end); }
    Search& ColumnsBetween(int start, int end) { return Each(&Search::AlongColumn, start, end); }

    Search& AboveAndBelow() {
        return RowsBetween(std::min(from_.row, to_.row), -kPastRing)
            .RowsBetween(std::max(from_.row, to_.row), grid_.height - 1 + kPastRing);
    }
    Search& LeftAndRight() {
        return ColumnsBetween(std::min(from_.column, to_.column), -kPastRing)
            .ColumnsBetween(std::max(from_.column, to_.column), grid_.width - 1 + kPastRing);
    }

    Path Found() { return std::move(found_); }

private:
    /// Steps from a border cell to the first line beyond the outer ring.
    static constexpr int kPastRing = 2;

    Search& Each(Search& (Search::*along)(int), int start, int end) {
        const int step = end > start ? 1 : -1;
        for (int line = start + step; line != end && found_.empty(); line += step) (this->*along)(line);
        return *this;
    }

    Search& Try(std::initializer_list<Cell> corners) {
        if (!found_.empty()) return *this;
        Cell at = from_;
        for (const Cell corner : corners) {
            if (!grid_.IsEmpty(corner) || !IsClear(grid_, at, corner)) return *this;
            at = corner;
        }
        if (!IsClear(grid_, at, to_)) return *this;
        found_.push_back(from_);
        found_.insert(found_.end(), corners);
        found_.push_back(to_);
        return *this;
    }

    const Grid& grid_;
    Cell from_;
    Cell to_;
    Path found_;
};

/// Two tiles in one inner row, with something between them.
Path CheckLineX(const Grid& grid, Cell a, Cell b) {
    if (a.column > b.column) std::swap(a, b);
    return Search(grid, a, b).AboveAndBelow().Found();
}

/// Two tiles in one inner column, likewise.
Path CheckLineY(const Grid& grid, Cell a, Cell b) {
    if (a.row > b.row) std::swap(a, b);
    return Search(grid, a, b).LeftAndRight().Found();
}

/// Two tiles in one row or column. Along the border they always connect, by the ring beside them.
Path Case1(const Grid& grid, Cell a, Cell b) {
    Search search(grid, a, b);
    search.Straight();
    const bool inRow = a.row == b.row;
    if (inRow) {
        if (a.row == 0) search.AlongRow(-1);
        if (a.row == grid.height - 1) search.AlongRow(grid.height);
    } else {
        if (a.column == 0) search.AlongColumn(-1);
        if (a.column == grid.width - 1) search.AlongColumn(grid.width);
    }
    if (Path path = search.Found(); !path.empty()) return path;
    return inRow ? CheckLineX(grid, a, b) : CheckLineY(grid, a, b);
}

/// Two tiles in different rows and columns.
Path Case2(const Grid& grid, Cell left, Cell right) {
    if (left.column > right.column) std::swap(left, right);
    return Search(grid, left, right)
        .Corner({left.row, right.column})
        .Corner({right.row, left.column})
        .ColumnsBetween(left.column, right.column)
        .RowsBetween(left.row, right.row)
        .AboveAndBelow()
        .LeftAndRight()
        .Found();
}

}  // namespace

Path FindPath(const Grid& grid, Pair pair) {
    const auto [a, b] = pair;
    return a.row == b.row || a.column == b.column ? Case1(grid, a, b) : Case2(grid, a, b);
}

bool CheckCanEat2(const Grid& grid, Pair pair) {
    return grid[pair.first] == grid[pair.second] && !grid.IsEmpty(pair.first) && pair.first != pair.second &&
           !FindPath(grid, pair).empty();
}

std::optional<Pair> FindPair(const Grid& grid) {
    const List<Cell> tiles = grid.Occupied();
    for (int i = 0; i < tiles.Count(); ++i) {
        for (int j = i + 1; j < tiles.Count(); ++j) {
            if (const Pair pair{tiles[i], tiles[j]}; CheckCanEat2(grid, pair)) return pair;
        }
    }
    return std::nullopt;
}

}  // namespace bw::Tiles
