#pragma once

#include "engine/gameplay.h"

/// Timed moves. Each gives a sequence for the caller to start on one of its components, or to await.
/// Destinations are world points, and at its end the object is shown or hidden by `visibleState`.
namespace bw::Move {

/// One unit of the way per second, and at its end the rest at once.
Sequence MoveObjectOverSecond(Ref<Object> object, Vec2 des, float time, bool visibleState = true);
/// Easing out; the object then becomes a child of `parent`, unless that is empty.
Sequence MoveObjectOverSecond(Ref<Object> object, Vec2 des, float time, bool visibleState,
                              Ref<Object> parent);
/// Easing out; `child` then becomes a child of the object.
Sequence MoveObjectOverSecondAndGetChild(Ref<Object> object, Vec2 des, float time, bool visibleState,
                                         Ref<Object> child);
/// Eases the local scale.
Sequence ScaleOverSecond(Ref<Object> object, Vec2 des, float time, bool visibleState = true);
/// Shows the object and eases it to a local point.
Sequence MoveObjectOverSecondLocalPosition(Ref<Object> object, Vec2 des, float time);

}  // namespace bw::Move

namespace bw::RotateCalculate {

/// The direction from the first point to the second, in [0, 360).
inline float angleBetweenPoints(Vec2 from, Vec2 to) {
    return WrapAngle(AngleOf(to - from));
}

}  // namespace bw::RotateCalculate
