#pragma once

#include "engine/input/input.h"
#include "iqkit/feedback/marks.h"

namespace bw {

/// The touches on the level, oldest first. A finger on the game's buttons or popups is no move in the level.
inline List<Touch> LevelTouches() {
    List<Touch> touches;
    for (const Touch& touch : Input::Touches()) {
        if (!Input::IsOverInterface(touch.id)) touches.push_back(touch);
    }
    return touches;
}

/// Keeps the ripple under the fingers, so that a hold can be seen. Call it on every frame.
inline void RippleUnderFingers() {
    for (const Touch& touch : LevelTouches()) TapEffect::On(touch.world);
}

}  // namespace bw
