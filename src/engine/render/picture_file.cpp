#include "engine/render/picture_file.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/gpu/bitmap.h"

namespace bw {
namespace {

constexpr uint32_t kLongestSide = 2048;

/// Big-endian; bytes past the end count as zero.
uint32_t NumberAt(std::string_view bytes, size_t at, size_t size) {
    uint32_t number = 0;
    for (size_t i = at; i < at + size; ++i) number = number << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
    return number;
}

/// 0 for any other kind of file.
uint32_t LongerSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return std::max(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // A JPEG is a chain of segments, each a marker and a length; the one that starts the frame has the size.
    for (size_t at = 2; NumberAt(bytes, at, 1) == 0xff; at += 2 + NumberAt(bytes, at + 2, 2)) {
        const uint32_t marker = NumberAt(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2)
            return std::max(NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 7, 2));
    }
    return 0;
}

}  // namespace

bool IsAcceptablePicture(std::string_view bytes) {
    const uint32_t side = LongerSide(bytes);
    return side > 0 && side <= kLongestSide;
}

std::optional<Picture> DecodePicture(std::string_view bytes) {
    if (!IsAcceptablePicture(bytes)) return std::nullopt;
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return std::nullopt;
    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, 4 * rgba->w,
                    &picture.rgba[size_t{4} * y * rgba->w]);
    }
    return picture;
}

}  // namespace bw
