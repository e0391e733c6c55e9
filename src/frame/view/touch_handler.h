#pragma once

#include "engine/core/math.h"

namespace bw::TouchHandler {

/// Where the mouse or the first finger is in the world, seen through the main camera.
Vec2 GetMousePosition();

}  // namespace bw::TouchHandler
