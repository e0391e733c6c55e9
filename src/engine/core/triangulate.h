#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bw {

/// Cuts a simple counter-clockwise polygon into triangles, three corners each. Of one that crosses itself
/// a part may be left out.
std::vector<Vec2> Triangulate(std::span<const Vec2> polygon);

}  // namespace bw
