/*
 * Keeps a GPU texture for each live texture data that `Get` has met, and remakes or refills it
 * only when its size or revision has changed. `BeginFrame` must come first in a frame: it stores
 * the screen size by which `Get` measures the textures that follow the screen, and it drops the
 * entries whose data has died.
 */
#include "engine/render/gpu/texture_store.h"

namespace bw {
namespace {

constexpr int kMaxSide = 8192;

int Side(float pixels) {
    // Rounding comes before the clamp, so 0.4 turns into 0 and then 1, and no side is ever empty.
    return Clamp(static_cast<int>(std::lround(pixels)), 1, kMaxSide);
}

}  // namespace

Vec2 TextureStore::SizeOf(const Texture& texture, Vec2 screenSize) {
    if (!texture) return {1, 1};
    const auto& data = texture.Shared();
    const Picture& picture = data->picture;
    if (!picture.rgba.empty()) return Vec2(picture.width, picture.height);
    return Whole(data->screenShare > 0 ? screenSize * data->screenShare : data->size);
}

Vec2 TextureStore::Whole(Vec2 size) {
    return Vec2(Side(size.x), Side(size.y));
}

void TextureStore::BeginFrame(Vec2 screenSize) {
    screenSize_ = screenSize;
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

GlTexture& TextureStore::Get(const Texture& texture) {
    const auto& data = (texture ? texture : white_).Shared();
    const Picture& picture = data->picture;
    const bool hasPixels = !picture.rgba.empty();
    const Vec2 size = hasPixels               ? Vec2(picture.width, picture.height)
                      : data->screenShare > 0 ? screenSize_ * data->screenShare
                                              : data->size;
    const int width = Side(size.x), height = Side(size.y);

    Entry& entry = entries_[data];
    if (!entry.texture || entry.texture->width != width || entry.texture->height != height) {
        // The new entry is back at revision -1, so the old texture's revision cannot pass for the
        // new one's.
        entry = {
            std::make_unique<GlTexture>(width, height, data->smooth ? Sampling::Smooth : Sampling::Sharp)};
    }
    if (entry.revision != data->revision) {
        entry.revision = data->revision;
        entry.texture->Upload(
            hasPixels ? Bitmap::FromStraight(picture.rgba.data(), width, height, 4 * picture.width)
                      : Bitmap(width, height));
    }
    return *entry.texture;
}

}  // namespace bw
