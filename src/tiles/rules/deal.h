#pragma once

#include "engine/core/random.h"
#include "tiles/rules/grid.h"

namespace bw::Tiles {

/// How many kinds a level draws its tiles from, when a picture set has `pictures`.
int KindsOfLevel(int level, int pictures);

/// A full board of pairs in random places; a kind may come up for several. The count of cells must be even.
Grid Deal(int width, int height, int kinds, RandomStream& random);

/// Rearranges the tiles at random over the cells that they occupy. The moves happen all at once.
List<Move> Reshuffle(Grid& grid, RandomStream& random);

}  // namespace bw::Tiles
