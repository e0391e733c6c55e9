/*
 * Checks the rules of the tile board on plain grids, without a game. Paths are compared with a
 * slow independent search on thousands of random boards, then with drawn boards whose exact
 * corners are known. Slides and deals follow, the slides from drawings and the deals by counting
 * kinds. The random streams have fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include "tiles/drawn_grid.h"
#include "tiles/rules/deal.h"
#include "tiles/rules/path.h"
#include "tiles/rules/shift.h"

namespace bw::Tiles {
namespace {

/// Walks every way there is, cell by cell, and shares nothing with the rule under test.
bool CanWalk(const Grid& grid, Cell from, Cell to, int segments) {
    // Each level of the recursion spends one straight segment. On "ABA" the A's join in three: up
    // from (0, 0) to (-1, 0), along to (-1, 2), down to (0, 2).
    if (segments == 0) return false;
    for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
        for (Cell at = from;;) {
            at = {at.row + step.row, at.column + step.column};
            // Tested before the walls, because the goal is itself a tile and would otherwise stop
            // the walk.
            if (at == to) return true;
            // One ring of cells outside the board may be walked, from -1 to height and width;
            // beyond it the walk ends.
            if (at.row < -1 || at.row > grid.height || at.column < -1 || at.column > grid.width) break;
            if (grid.Contains(at) && grid[at] != Grid::kEmpty) break;
            if (CanWalk(grid, at, to, segments - 1)) return true;
        }
    }
    return false;
}

bool IsWalkable(const Grid& grid, const Path& path, Pair pair) {
    // The path may run either way. It must not be empty, since its ends are read before its length
    // is checked.
    const bool joinsThePair =
        Pair{path.front(), path.back()} == pair || Pair{path.back(), path.front()} == pair;
    // Four points make three segments, the most that a path may have.
    if (!joinsThePair || path.Count() > 4) return false;
    for (int i = 1; i < path.Count(); ++i) {
        if (!CanWalk(grid, path[i - 1], path[i], 1)) return false;
        // The ends are the tiles themselves, so just the corners between them have to be empty.
        if (i + 1 < path.Count() && !grid.IsEmpty(path[i])) return false;
    }
    return true;
}

TEST(TilePath, AgreesWithABruteForceSearch) {
    RandomStream random(1);
    int joined = 0, apart = 0;
    for (int board = 0; board < 3000; ++board) {
        const int width = random.Range(1, 11);
        // The height is limited by kMaxCells / width, so that a wide board does not outgrow the
        // largest grid.
        Grid grid(width, random.Range(1, std::min(10, kMaxCells / width) + 1));
        const float fullness = random.Value();
        // All tiles are of one kind, so any two could be a pair and the answer depends on the way
        // between them alone. The fullness differs from board to board.
        for (int& kind : grid.kinds) kind = random.Value() < fullness ? 0 : Grid::kEmpty;
        const List<Cell> tiles = grid.Occupied();
        for (const Cell a : tiles) {
            for (const Cell b : tiles) {
                if (a == b) continue;
                const Path path = FindPath(grid, {a, b});
                ASSERT_EQ(!path.empty(), CanWalk(grid, a, b, 3))
                    << RowsOf(grid) << testing::PrintToString(Path{a, b});
                ASSERT_TRUE(path.empty() || IsWalkable(grid, path, {a, b}))
                    << RowsOf(grid) << testing::PrintToString(path);
                ++(path.empty() ? apart : joined);
            }
        }
    }
    // Agreement would mean little if nearly all pairs were joined or nearly all apart, so both
    // must be frequent.
    EXPECT_GT(std::min(joined, apart), 100'000);
}

TEST(TilePath, TakesThePlainestWay) {
    const std::pair<const char*, Path> cases[] = {
        {"A..A", {{0, 0}, {0, 3}}},
        {"ABA/...", {{0, 0}, {-1, 0}, {-1, 2}, {0, 2}}},  // Border tiles use the ring beside them.
        {".../ABA", {{1, 0}, {2, 0}, {2, 2}, {1, 2}}},
        {".A/.B/.A", {{0, 1}, {0, 2}, {2, 2}, {2, 1}}},
        {"A./.A", {{0, 0}, {0, 1}, {1, 1}}},  // The corner in the left tile's row.
        {".A/A.", {{1, 0}, {1, 1}, {0, 1}}},
        {"A..B/C..A", {{0, 0}, {0, 1}, {1, 1}, {1, 3}}},  // A Z crosses next to the left tile.
        {"AB/../../CA", {{0, 0}, {1, 0}, {1, 1}, {3, 1}}},
        {"BA/../../AC", {{3, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {".../.../ABA/...", {{2, 0}, {1, 0}, {1, 2}, {2, 2}}},  // Detours: above, below, left, right.
        {".C./ABA/...", {{1, 0}, {-1, 0}, {-1, 2}, {1, 2}}},
        {"C../.D./ABA/...", {{2, 0}, {3, 0}, {3, 2}, {2, 2}}},
        {".C../.A../.BD./..A./..E.", {{1, 1}, {1, 0}, {3, 0}, {3, 2}}},
        {".C../FA../.BD./..A./..E.", {{1, 1}, {1, 3}, {3, 3}, {3, 2}}},
    };
    for (const auto& [rows, path] : cases) {
        const Grid grid = GridOf(rows);
        // One letter occurs twice in each drawing, so there is no doubt about the pair. The
        // expected points start at its left tile, or at the upper one within a column.
        const std::optional<Pair> pair = FindPair(grid);
        ASSERT_TRUE(pair) << rows;
        EXPECT_EQ(FindPath(grid, *pair), path) << rows;
    }
    // From one A round the outside to the other takes four segments: up, right, down, left.
    EXPECT_FALSE(FindPair(GridOf("AB/BA")));
}

TEST(TileShift, EachLevelSlidesItsOwnWay) {
    // The two X are the matched pair. No result depends on which was picked first.
    const struct {
        int level;
        const char *before, *after;
    } cases[] = {
        {2, "A/X/C/X/E", "A/C/E/./."},
        {2, "XX/.B/A.", ".B/../A."},  // Only a run that touches the gap moves.
        {3, "A/X/C/X/E", "././A/C/E"},
        {4, "AXCXE", "ACE.."},
        {5, "AXCXE", "..ACE"},
        {6, "AXXDEF", "..ADEF"},
        {6, "ABCDEFXXI", "ABCDEFI.."},
        {6, "ABXDXF", ".ABDF."},
        {7, "XA/BC/DE/FG/HX", "BA/.C/D./FE/HG"},
        {7, "AB/XC/DX/EF/GH", "AB/.C/D./EF/GH"},
        {8, "XBCXE", "B..CE"},
        {8, "ABXDE/AXCDE", "AB.DE/A.CDE"},
        {60, "XXCDEFG", "CD..EFG"},
        {60, "ABCDXX", "ABC..D"},
    };
    for (const auto& [level, before, after] : cases) {
        Grid start = GridOf(before);
        List<Cell> gaps = start.Occupied();
        // Keeps just the cells of the X, which are then emptied as a match would leave them.
        std::erase_if(gaps, [&](Cell cell) { return start[cell] != 'X' - 'A'; });
        start[gaps[0]] = start[gaps[1]] = Grid::kEmpty;
        for (const Pair order : {Pair{gaps[0], gaps[1]}, Pair{gaps[1], gaps[0]}}) {
            Grid grid = start;
            // In "ABXDXF" at level 6 the left half A, B, gap becomes gap, A, B and the right half
            // D, gap, F becomes D, F, gap, which gives ".ABDF.".
            ShiftOfLevel(level)(grid, order);
            EXPECT_EQ(RowsOf(grid), after) << "level " << level << ": " << before;
        }
    }
    // Level 1 has no slide, so a caller must test for null before the call.
    EXPECT_EQ(ShiftOfLevel(1), nullptr);
}

TEST(TileDeal, GivesPairsOfTheLevelsKindsAndReshufflesInPlace) {
    RandomStream random(2);
    for (const auto& [level, kinds] : {std::pair{5, 20}, {6, 24}, {15, 28}, {20, 32}, {21, 36}}) {
        int highest = 0;
        // Twenty deals of 50 tiles draw 500 pairs, plenty for the highest of at most 36 kinds to
        // turn up.
        for (int deal = 0; deal < 20; ++deal) {
            const Grid grid = Deal(5, 10, KindsOfLevel(level, 36), random);
            for (const int kind : grid.kinds) ASSERT_EQ(std::ranges::count(grid.kinds, kind) % 2, 0);
            highest = std::max(highest, std::ranges::max(grid.kinds));
        }
        // Kinds count from 0, so 20 kinds end at 19.
        EXPECT_EQ(highest, kinds - 1) << "level " << level;
    }

    const Grid before = GridOf("AB.C/.DDA/BC..");
    Grid after = before;
    Reshuffle(after, random);
    EXPECT_NE(after.kinds, before.kinds);
    // The gaps stay where they were and the same tiles are spread over the other cells.
    EXPECT_EQ(after.Occupied(), before.Occupied());
    EXPECT_TRUE(std::ranges::is_permutation(after.kinds, before.kinds));
}

}  // namespace
}  // namespace bw::Tiles
