#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bw {

inline Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
inline Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline Vec2 Abs(Vec2 v) {
    return Max(v, -v);
}

/// A quarter turn counter-clockwise.
inline Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Counter-clockwise from `min`.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The point at that share of the rectangle's width and height.
inline Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

/// The transform that lays one rectangle on another.
Affine Stretching(const Rect& from, const Rect& to);

/// The upright rectangle round a transformed one.
Rect BoundsOf(const Rect& rect, const Affine& transform);

/// The offset from a corner that lies one unit from both of its edges, given their unit normals. It is kept
/// short at a spike.
Vec2 MitreOf(Vec2 normalBefore, Vec2 normalAfter);

/// Few upright rectangles, within `within`, that together cover every part of `rects` that lies in it: it
/// is cut into square cells of side `cell`, and the cells that any rectangle touches are merged into rows and
/// the rows into blocks. They never overlap one another.
std::vector<Rect> CoverWithCells(std::span<const Rect> rects, const Rect& within, float cell);

/// Counter-clockwise round the origin.
std::vector<Vec2> EllipseEdge(Vec2 size);
/// The polygon with an arc at every corner; the radius shrinks where the edges are too short for it.
std::vector<Vec2> WithRoundCorners(std::span<const Vec2> polygon, float radius);

}  // namespace bw
