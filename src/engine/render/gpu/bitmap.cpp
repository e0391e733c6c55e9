/*
 * Turns SVG text into premultiplied pixels with the bottom row first. Rasterise asks the sprite
 * for its document at the wanted size, RasteriseSvg has SDL_image draw it, and FromStraight
 * converts the resulting surface, which is freed on return.
 */
#include "engine/render/gpu/bitmap.h"

#include <SDL_image.h>

#include "engine/core/fault.h"
#include "engine/render/sprite.h"

namespace bw {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap Bitmap::FromStraight(const uint8_t* rgba, int width, int height, int pitch) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = rgba + size_t(height - 1 - y) * pitch;
        for (int x = 0; x < width; ++x, in += 4) {
            const auto scaled = [&](int channel) {
                // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
                return static_cast<uint8_t>((in[channel] * in[3] + 127) / 255);
            };
            bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), in[3]};
        }
    }
    return bitmap;
}

Bitmap Rasterise(const SpriteFile& sprite, int width, int height) {
    return RasteriseSvg(sprite.SizedSvg(width, height), sprite.name);
}

Bitmap RasteriseSvg(const std::string& svg, const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSVG_RW(stream));
    // The loader leaves the stream open, so it is closed here, ahead of the check that may throw.
    SDL_RWclose(stream);
    if (!surface) throw Fault("cannot rasterise " + name + ": " + IMG_GetError());
    return Bitmap::FromStraight(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
                                surface->pitch);
}

}  // namespace bw
