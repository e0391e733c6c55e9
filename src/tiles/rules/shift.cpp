/*
 * Closes the two gaps of a match by pulling tiles into them one cell at a time. ShiftOfLevel picks
 * one of the functions below, and each of those builds a Slider for one axis and asks it for one
 * direction. All directions come down to Fill, which changes the grid and records the step in the
 * same move, so the list replays exactly what happened. A Slider gathers its moves for a single
 * shift and is then dropped.
 */
#include "tiles/rules/shift.h"

#include <utility>

namespace bw::Tiles {
namespace {

/// Shifts along rows or along columns. A cell's *place* is its coordinate along that axis.
class Slider {
public:
    static Slider Vertical(Grid& grid) { return {grid, &Cell::row, grid.height}; }
    static Slider Horizontal(Grid& grid) { return {grid, &Cell::column, grid.width}; }

    // Of two gaps in one line the one nearer to the supply goes first, so that one shift closes both.

    List<Move> TowardStart(Pair gaps) {
        // The supply lies at the far end, so the gap with the higher place goes first. With gaps
        // at 1 and 2 and tiles at 3 and 4, filling 2 brings the tiles to 2 and 3, and filling 1
        // then brings them to 1 and 2. The other way round, the gap at 1 would meet the empty 2
        // and stay open.
        if (Place(gaps.first) < Place(gaps.second)) std::swap(gaps.first, gaps.second);
        for (const Cell gap : {gaps.first, gaps.second}) Fill(gap, last_);
        return moves_;
    }

    List<Move> TowardEnd(Pair gaps) {
        if (Place(gaps.first) > Place(gaps.second)) std::swap(gaps.first, gaps.second);
        for (const Cell gap : {gaps.first, gaps.second}) Fill(gap, 0);
        return moves_;
    }

    List<Move> Inward(Pair gaps) {
        if (Place(gaps.first) > Place(gaps.second)) std::swap(gaps.first, gaps.second);
        // Gaps on the same side share a supply and need the order of the one-way shifts. Otherwise
        // each draws from its own edge: with ten columns and the middle at 5, a gap at 2 takes
        // from 1 and 0, and one at 5 from 6 to 9.
        if (Place(gaps.second) < middle_) return TowardEnd(gaps);
        if (Place(gaps.first) > middle_) return TowardStart(gaps);
        Fill(gaps.first, 0);
        Fill(gaps.second, last_);
        return moves_;
    }

    List<Move> Outward(Pair gaps) {
        const int first = Place(gaps.first);
        const int second = Place(gaps.second);
        // Tiles come from the middle here, so of two gaps in one half the one nearer to the middle
        // has to go first.
        if ((first < second && second < middle_) || (first > second && second > middle_))
            std::swap(gaps.first, gaps.second);
        // The halves never trade tiles. With the middle at 5, a gap at 2 draws from 3 and 4, and
        // one at 7 from 6 and 5.
        for (const Cell gap : {gaps.first, gaps.second})
            Fill(gap, Place(gap) < middle_ ? middle_ - 1 : middle_);
        return moves_;
    }

private:
    Slider(Grid& grid, int Cell::*axis, int count)
        : grid_(grid), axis_(axis), last_(count - 1), middle_(Middle(count)) {}

    int Place(Cell cell) const { return cell.*axis_; }

    /// Pulls in the run of tiles that lies between the gap and the place `limit`, that place included.
    void Fill(Cell gap, int limit) {
        const int step = limit > Place(gap) ? 1 : -1;
        while (Place(gap) != limit) {
            Cell next = gap;
            next.*axis_ += step;
            // An empty cell ends the run, and tiles beyond it stay where they are.
            if (grid_.IsEmpty(next)) return;
            grid_[gap] = std::exchange(grid_[next], Grid::kEmpty);
            moves_.push_back({next, gap});
            gap = next;
        }
    }

    Grid& grid_;
    int Cell::*axis_;
    int last_;
    int middle_;
    List<Move> moves_;
};

}  // namespace

// A caller has to test for null before calling the result. Levels from 8 on share the last shift,
// as would any number below 1.
Shift ShiftOfLevel(int level) {
    switch (level) {
        case 1: return nullptr;
        case 2: return ThuLenTren;
        case 3: return ThuXuongDuoi;
        case 4: return ThuSangTrai;
        case 5: return ThuSangPhai;
        case 6: return ThuVaoGiua;
        case 7: return ThuVeHaiPhiaTrenDuoi;
        default: return ThuVeHaiPhiaTraiPhai;
    }
}

List<Move> ThuLenTren(Grid& grid, Pair gaps) {
    return Slider::Vertical(grid).TowardStart(gaps);
}

List<Move> ThuXuongDuoi(Grid& grid, Pair gaps) {
    return Slider::Vertical(grid).TowardEnd(gaps);
}

List<Move> ThuSangTrai(Grid& grid, Pair gaps) {
    return Slider::Horizontal(grid).TowardStart(gaps);
}

List<Move> ThuSangPhai(Grid& grid, Pair gaps) {
    return Slider::Horizontal(grid).TowardEnd(gaps);
}

List<Move> ThuVaoGiua(Grid& grid, Pair gaps) {
    return Slider::Horizontal(grid).Inward(gaps);
}

List<Move> ThuVeHaiPhiaTrenDuoi(Grid& grid, Pair gaps) {
    return Slider::Vertical(grid).Outward(gaps);
}

List<Move> ThuVeHaiPhiaTraiPhai(Grid& grid, Pair gaps) {
    return Slider::Horizontal(grid).Outward(gaps);
}

int Middle(int count) {
    const int half = count / 2;
    // An odd half is rounded up and an even one kept: 10 gives 5, 7 gives 4 and 5 gives 2.
    return count % 2 == 0 ? half : half + half % 2;
}

}  // namespace bw::Tiles
