/*
 * Keeps an image as rows of four bytes a pixel and saves it as a PNG through SDL_image. Set drops
 * what falls outside, so Paste needs no clipping of its own.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/gpu/bitmap.h"

namespace bw {

// Negative sides become 0. `size_t{4}` stands first so that the whole product is worked out in
// size_t, not in int.
Picture::Picture(int width, int height, Color fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), rgba(size_t{4} * this->width * this->height) {
    if (fill == kClear) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Set(x, y, fill);
    }
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    const uint8_t* pixel = &rgba[4 * (size_t(y) * width + x)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Picture::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* pixel = &rgba[4 * (size_t(y) * width + x)];
    for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

// Replaces what was there, with no blending: clear pixels of the other picture overwrite too.
void Picture::Paste(const Picture& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) Set(left + x, top + y, other.At(x, y));
    }
}

bool Picture::SavePng(const std::string& path) const {
    // The surface borrows `rgba` without copying it, so the bytes must outlive it; saving only
    // reads them, despite the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace bw
