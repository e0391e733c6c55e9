/*
 * Deals a board in pairs of equal tiles, and later scatters the tiles still on it over the cells
 * they hold.
 */
#include "tiles/rules/deal.h"

#include <algorithm>

namespace bw::Tiles {

int KindsOfLevel(int level, int pictures) {
    constexpr struct {
        int lastLevel;
        int kinds;
    } kSteps[] = {{5, 20}, {10, 24}, {15, 28}, {20, 32}};
    for (const auto& step : kSteps) {
        // Level 7 passes the step for 5 and stops at 10: 24 kinds, or 22 if there are just 22
        // pictures.
        if (level <= step.lastLevel) return std::min(step.kinds, pictures);
    }
    return pictures;
}

Grid Deal(int width, int height, int kinds, RandomStream& random) {
    Grid grid(width, height);
    // Filling two neighbours per draw keeps the count of each kind even; with an odd number of
    // cells the last step would write past the end.
    for (int index = 0; index < grid.kinds.Count(); index += 2)
        grid.kinds[index] = grid.kinds[index + 1] = random.Range(0, kinds);
    random.Shuffle(grid.kinds);
    return grid;
}

List<Move> Reshuffle(Grid& grid, RandomStream& random) {
    const Grid before = grid;
    const List<Cell> cells = grid.Occupied();
    List<Cell> origins = cells;
    random.Shuffle(origins);

    List<Move> moves;
    for (int i = 0; i < cells.Count(); ++i) {
        // Read from the copy, since an earlier turn may have overwritten the origin in `grid`.
        grid[cells[i]] = before[origins[i]];
        moves.push_back({origins[i], cells[i]});
    }
    return moves;
}

}  // namespace bw::Tiles
