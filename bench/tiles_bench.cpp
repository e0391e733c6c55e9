#include <benchmark/benchmark.h>

#include "tiles/rules/deal.h"
#include "tiles/rules/path.h"

namespace bw::Tiles {
namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 10;

/// How many pairs of one kind the search has to try on a board, or -1 if it would stop early at one that
/// connects.
int FruitlessTries(const Grid& grid) {
    if (FindPair(grid)) return -1;
    int tries = 0;
    for (const Cell a : grid.Occupied()) {
        for (const Cell b : grid.Occupied()) tries += grid.IndexOf(a) < grid.IndexOf(b) && grid[a] == grid[b];
    }
    return tries;
}

/// Climbs from all different tiles to a dead board with as many alike as it can find.
Grid HardestBoard() {
    RandomStream random(1);
    Grid best(kWidth, kHeight);
    for (int index = 0; index < kMaxCells; ++index) best.kinds[index] = index;
    for (int step = 0, most = 0; step < 20'000; ++step) {
        Grid next = best;
        next.kinds[random.Range(0, kMaxCells)] = random.Pick(best.kinds);
        if (const int tries = FruitlessTries(next); tries >= most) {
            best = next;
            most = tries;
        }
    }
    return best;
}

void HintOnTheHardestBoard(benchmark::State& state) {
    static const Grid grid = HardestBoard();
    for (auto _ : state) benchmark::DoNotOptimize(FindPair(grid));
    state.counters["pairs"] = FruitlessTries(grid);
}
BENCHMARK(HintOnTheHardestBoard)->Unit(benchmark::kMicrosecond);

/// More than any hint can need: a path search between every two tiles, with that percentage of cells emptied.
void PathsBetweenAllTiles(benchmark::State& state) {
    RandomStream random(1);
    Grid grid = Deal(kWidth, kHeight, 1, random);
    for (int& kind : grid.kinds) {
        if (random.Range(0, 100) < state.range(0)) kind = Grid::kEmpty;
    }
    const List<Cell> tiles = grid.Occupied();
    for (auto _ : state) {
        for (int i = 0; i < tiles.Count(); ++i) {
            for (int j = i + 1; j < tiles.Count(); ++j)
                benchmark::DoNotOptimize(FindPath(grid, {tiles[i], tiles[j]}));
        }
    }
}
BENCHMARK(PathsBetweenAllTiles)->Arg(0)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw::Tiles
