#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"

/// A mouse and a keyboard stand in for what only a phone has (docs/input.md). Game code just reads `Input`
/// and `Device`; this is for whoever draws the stand-ins and their legend.
namespace bw::DesktopPhone {

/// A finger that the player cannot feel and so has to see.
struct FingerMark {
    enum class Kind {
        Parked,   ///< Left by a right click.
        Mirror,   ///< The second finger of a Ctrl-drag.
        Preview,  ///< Where that finger would land, while Ctrl is held.
        Pivot     ///< The point that it is mirrored about.
    };

    Kind kind;
    Vec2 screen;  ///< Pixels from the bottom left corner.
};

List<FingerMark> FingerMarks();
/// In pixels: how large to draw a mark, and how near a right click must be to lift it.
float FingerRadius();

/// False once the player touches a real screen, until the mouse is used again.
bool IsInUse();
bool IsShaking();
/// Degrees counter-clockwise by which the phone is turned and tilted now, to draw a small picture of it.
float Angle();

/// Lifts the parked fingers and stands the phone upright, so that one puzzle's answer does not leak into the
/// next. Real sensors have their say again with their next reading.
void Reset();

}  // namespace bw::DesktopPhone
