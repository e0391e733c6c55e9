#pragma once

#include "iqkit/motion/move.h"

namespace bw {

/// Waits, then eases the object from wherever it is by then to a world point. Most of the way is covered in
/// the first sqrt(seconds / 10) seconds.
inline Sequence EaseTo(Ref<Object> object, Vec2 destination, float seconds, float delay = 0) {
    if (delay > 0) co_await Seconds(delay);
    co_await Move::MoveObjectOverSecond(object, destination, seconds, true, nullptr);
}

}  // namespace bw
