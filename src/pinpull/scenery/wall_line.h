#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace bw {

/// One straight part of a wall's line.
struct Stretch {
    Vec2 from;
    Vec2 to;
    bool beginsSquare = false;  ///< At a right angle, where a cornerstone sits.
    bool endsSquare = false;
    bool isJoined = false;  ///< Another stretch ends where this one begins.

    Vec2 Direction() const { return Normalized(to - from); }
};

List<Stretch> StretchesOf(const List<Vec2>& line, bool closed);

/// An open line with both ends drawn in, so that a stroke with round ends stops where the line did.
List<Vec2> DrawnIn(List<Vec2> line, float distance);

/// A number in [0, 1) that is always the same for a place: variety without touching a random stream.
float Scatter(Vec2 place, int salt);

}  // namespace bw
