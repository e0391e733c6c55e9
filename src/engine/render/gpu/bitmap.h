#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace bw {

struct SpriteFile;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Red, green, blue and alpha.
using Pixel = std::array<uint8_t, 4>;

inline uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
}

/// Pixels as the GPU takes them: premultiplied, so that filtering leaves no dark rims, and the bottom row
/// first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    /// From straight RGBA bytes with the top row first; `pitch` is a row's length in bytes.
    static Bitmap FromStraight(const uint8_t* rgba, int width, int height, int pitch);

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Vec2 offset;  ///< For a word: from the left end of its baseline to the bottom left corner.
};

Bitmap Rasterise(const SpriteFile& sprite, int width, int height);
/// A document with its size in pixels; `name` is for the message of the Fault that it throws.
Bitmap RasteriseSvg(const std::string& svg, const std::string& name = "a picture");

}  // namespace bw
