#pragma once

#include <string>

#include "engine/render/gpu/atlas.h"
#include "engine/render/sprite.h"

namespace bw {

class Typeface;

// These fetch a picture or a word from the atlas, and rasterise it first if need be. Sizes are rounded up to
// steps of the square root of two: a zoom or a pop then costs a few rasters, together no more than twice the
// largest, and nothing is shrunk by more than linear filtering can do cleanly.

/// For showing at `scale` screen pixels to one of the picture's own, on a target of that size.
const Region& SpriteRaster(Atlas& atlas, Sprite sprite, float scale, Vec2 targetSize);

/// On a texture of its own that repeats, for tiles that appear `pixelSize` large.
const Region& TileRaster(Atlas& atlas, Sprite sprite, Vec2 pixelSize);

/// The em, in pixels, at which to rasterise text that appears with that em.
int RasterEm(float shownEm);

/// In white, and fattened by `outline` ems.
const Region& WordRaster(Atlas& atlas, const Typeface& face, const std::string& word, int em, float outline);

}  // namespace bw
