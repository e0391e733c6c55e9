#pragma once

#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace bw {

/// A random point on the opaque parts of a picture, from (0, 0) at its bottom left to (1, 1). Anywhere in
/// that square when the picture is empty or all clear.
Vec2 PointInSilhouette(Sprite sprite, RandomStream& random);

}  // namespace bw
