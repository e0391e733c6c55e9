#pragma once

#include <span>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace bw {

/// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);
/// By the even-odd rule.
bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);
/// At least three corners, some area, and no side that crosses or touches another.
bool IsSimplePolygon(std::span<const Vec2> polygon);
Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point);
/// The points must not be empty.
Rect BoundsOf(std::span<const Vec2> points);

/// Cuts a simple polygon of either winding into counter-clockwise convex ones of at most eight corners.
List<List<Vec2>> SplitConvex(std::span<const Vec2> polygon);

}  // namespace bw
