#pragma once

#include "engine/render/gpu/bitmap.h"

namespace bw {

/// White ink grown by `radius` pixels in every direction, with round corners and a clear rim.
Bitmap Fattened(const Bitmap& ink, float radius);

}  // namespace bw
