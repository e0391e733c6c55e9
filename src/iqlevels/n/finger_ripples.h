#pragma once

#include "engine/input/input.h"
#include "iqkit/feedback/marks.h"

namespace bw {

/// Keeps the ripple under the fingers, so that a hold can be seen. Call it on every frame.
inline void RippleUnderFingers() {
    for (const Touch& touch : Input::Touches()) TapEffect::On(touch.world);
}

}  // namespace bw
