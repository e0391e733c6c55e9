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

/// A number in [0, 1) that is always the same for a place: variety without touching a random stream.
float Scatter(Vec2 place, int salt);

}  // namespace bw
