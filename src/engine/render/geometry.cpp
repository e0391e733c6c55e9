/*
 * Plain geometry for the renderer: transforms between rectangles, outlines of ellipses and rounded
 * polygons, and the covering of areas with few rectangles. The functions keep no state and depend
 * only on their arguments.
 */
#include "engine/render/geometry.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kArcStepDegrees = 7.5f;
constexpr int kEllipseSides = 96;
constexpr float kStraightDegrees = 1;
/// Of an edge, for each of its corners: a little under half, so that two arcs never share a point.
constexpr float kCornerShare = 0.495f;

}  // namespace

// Scales first, then shifts `from.min` onto `to.min`. Laying -5..5 on 0..100 gives scale 10 and
// offset 0 - (-5 * 10) = 50, so -5 lands on 0 and 5 on 100. `from` must have a width and a height,
// as both are divisors.
Affine Stretching(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    // Each axis adds its extent whatever its sign, which spares transforming four corners. A unit
    // square turned by 45 degrees measures 0.707 + 0.707 = 1.414 each way.
    const Vec2 size = Abs(transform.x * rect.Size().x) + Abs(transform.y * rect.Size().y);
    return Rect::Around(transform.Point(rect.Centre()), size);
}

Vec2 MitreOf(Vec2 normalBefore, Vec2 normalAfter) {
    // Normals (1, 0) and (0, 1) give (1, 1) / 1, one unit from both edges. As the normals become
    // opposite the divisor nears zero; the floor of 0.1 keeps the offset finite.
    return (normalBefore + normalAfter) / std::max(1 + Dot(normalBefore, normalAfter), 0.1f);
}

std::vector<Vec2> EllipseEdge(Vec2 size) {
    std::vector<Vec2> edge;
    edge.reserve(kEllipseSides);
    for (int i = 0; i < kEllipseSides; ++i)
        edge.push_back(Rotated({0.5f, 0}, 360.f * i / kEllipseSides) * size);
    return edge;
}

std::vector<Vec2> WithRoundCorners(std::span<const Vec2> polygon, float radius) {
    std::vector<Vec2> edge;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = polygon[i];
        const Vec2 in = corner - polygon[(i + count - 1) % count], out = polygon[(i + 1) % count] - corner;
        const float turn = SignedAngle(in, out);
        // A nearly straight corner stays a point; its tangent, a divisor below, would be close to
        // zero.
        if (radius <= 0 || std::abs(turn) < kStraightDegrees) {
            edge.push_back(corner);
            continue;
        }
        const float tangent = std::tan(Radians(std::abs(turn)) / 2);
        // How far before the corner the arc begins. Radius 2 at a right angle needs 2 * tan(45) =
        // 2; if the shorter edge measures 3, the cut is limited to 1.485, and the radius shrinks
        // with it.
        const float cut = std::min(radius * tangent, kCornerShare * std::min(Length(in), Length(out)));
        const Vec2 start = corner - Normalized(in) * cut;
        // `cut / tangent` is the radius after that limit. The sign of the turn puts the centre on
        // the inner side, left for a counter-clockwise turn and right for a clockwise one.
        const Vec2 centre = start + LeftOf(Normalized(in)) * (Sign(turn) * cut / tangent);
        // A right angle takes 90 / 7.5 = 12 steps, hence 13 points with both ends.
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / kArcStepDegrees));
        for (int step = 0; step <= steps; ++step) {
            edge.push_back(centre + Rotated(start - centre, turn * step / steps));
        }
    }
    return edge;
}

std::vector<Rect> CoverWithCells(std::span<const Rect> rects, const Rect& within, float cell) {
    const Vec2 size = within.Size();
    if (cell <= 0 || size.x <= 0 || size.y <= 0) return {};
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    std::vector<char> touched(static_cast<size_t>(columns) * rows, 0);
    // Clamped, so that a rectangle reaching past `within` marks the border cells instead of
    // writing outside the grid.
    const auto cellOf = [&](float at, float from, int count) {
        return std::clamp(static_cast<int>(std::floor((at - from) / cell)), 0, count - 1);
    };
    for (const Rect& rect : rects) {
        if (!rect.Overlaps(within)) continue;
        const int left = cellOf(rect.min.x, within.min.x, columns),
                  right = cellOf(rect.max.x, within.min.x, columns);
        const int bottom = cellOf(rect.min.y, within.min.y, rows),
                  top = cellOf(rect.max.y, within.min.y, rows);
        for (int row = bottom; row <= top; ++row)
            std::fill_n(touched.begin() + static_cast<ptrdiff_t>(row) * columns + left, right - left + 1, 1);
    }

    // Each run of touched cells in a row, extended upwards while the rows above have the very same run.
    std::vector<Rect> cover;
    const auto edge = [&](int index, float from, float to) { return std::min(from + index * cell, to); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            char* at = &touched[static_cast<size_t>(row) * columns + column];
            // 0 is untouched, 1 is touched and still to be covered, 2 is already part of a block
            // begun in a lower row.
            if (*at != 1) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && at[end - column] == 1) ++end;
            // The cells beside the run must not be waiting either: taking three cells out of a run
            // of five would leave two scraps to cover.
            const auto sameRun = [&](int other) {
                const char* first = &touched[static_cast<size_t>(other) * columns];
                return std::all_of(first + column, first + end, [](char c) { return c == 1; }) &&
                       (column == 0 || first[column - 1] != 1) && (end == columns || first[end] != 1);
            };
            int top = row + 1;
            while (top < rows && sameRun(top)) {
                std::fill(touched.begin() + static_cast<ptrdiff_t>(top) * columns + column,
                          touched.begin() + static_cast<ptrdiff_t>(top) * columns + end, 2);
                ++top;
            }
            // `edge` trims the last cells to `within`: a width of 25 in cells of 10 has three
            // columns, and the third ends at 25, not 30.
            cover.push_back(
                {{edge(column, within.min.x, within.max.x), edge(row, within.min.y, within.max.y)},
                 {edge(end, within.min.x, within.max.x), edge(top, within.min.y, within.max.y)}});
            // This row needs no marks of its own, since the scan moves past the run and never
            // comes back.
            column = end;
        }
    }
    return cover;
}

}  // namespace bw
