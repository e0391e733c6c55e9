#pragma once

#include "tiles/rules/grid.h"

namespace bw::Tiles {

/// Slides tiles into the two gaps that a match has left (`first` is the first pick's), and tells the steps in
/// order. Only the run of tiles that touches a gap moves, each by one cell.
using Shift = List<Move> (*)(Grid& grid, Pair gaps);

/// Null for the first level, where nothing moves.
Shift ShiftOfLevel(int level);

List<Move> ThuLenTren(Grid& grid, Pair gaps);            ///< Up.
List<Move> ThuXuongDuoi(Grid& grid, Pair gaps);          ///< Down.
List<Move> ThuSangTrai(Grid& grid, Pair gaps);           ///< Left.
List<Move> ThuSangPhai(Grid& grid, Pair gaps);           ///< Right.
List<Move> ThuVaoGiua(Grid& grid, Pair gaps);            ///< Toward the middle column.
List<Move> ThuVeHaiPhiaTrenDuoi(Grid& grid, Pair gaps);  ///< Away from the middle row.
List<Move> ThuVeHaiPhiaTraiPhai(Grid& grid, Pair gaps);  ///< Away from the middle column.

/// The middle one of so many rows or columns: half the count, with halves going to the even neighbour.
int Middle(int count);

}  // namespace bw::Tiles
