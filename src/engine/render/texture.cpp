/*
 * Sets up the pixel data that copies of a texture share, from a picture or as an empty target.
 */
#include "engine/render/texture.h"

#include "engine/core/fault.h"
#include "engine/render/render_texture.h"

namespace bw {

Texture::Texture(Picture picture, bool smooth) : data_(std::make_shared<Data>()) {
    if (picture.rgba.empty()) throw Fault("a texture needs at least one pixel");
    data_->picture = std::move(picture);
    data_->smooth = smooth;
}

Picture& Texture::Edit() {
    if (!data_ || data_->picture.rgba.empty()) throw Fault("this texture has no pixels to edit");
    // Counted before the caller writes, so later changes through a kept reference leave the
    // revision as it was.
    ++data_->revision;
    return data_->picture;
}

RenderTexture::RenderTexture(int width, int height) {
    // The picture stays empty, so `Edit` throws for these.
    data_ = std::make_shared<Data>();
    data_->size = Vec2(width, height);
}

RenderTexture RenderTexture::OfScreen(float share) {
    RenderTexture texture(1, 1);
    texture.data_->screenShare = share;
    return texture;
}

}  // namespace bw
