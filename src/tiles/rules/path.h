#pragma once

#include <optional>

#include "tiles/rules/grid.h"

namespace bw::Tiles {

/// Two tiles with up to two corners between them, which may lie on the outer ring. Empty: there is no path.
using Path = List<Cell>;

/// The way by which two different, occupied cells connect: at most three straight segments over empty cells.
/// Their kinds play no part. Of several it gives the plainest: a straight line, an L, a Z, and then a detour
/// above, below, to the left or to the right, the nearest first.
Path FindPath(const Grid& grid, Pair pair);

/// Whether the two cells hold tiles of one kind that connect.
bool CheckCanEat2(const Grid& grid, Pair pair);

/// The first such pair in reading order.
std::optional<Pair> FindPair(const Grid& grid);

}  // namespace bw::Tiles
