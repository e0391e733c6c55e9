#pragma once

#include <map>

#include "engine/render/gpu/gl_texture.h"
#include "engine/render/texture.h"

namespace bw {

/// The GPU's side of every Texture that has been drawn with.
class TextureStore {
public:
    /// Frees what the game has let go of, and sizes the textures that follow the screen.
    void BeginFrame(Vec2 screenSize);

    /// Made or brought up to date as needed; plain white for an empty one. A new render texture is clear.
    GlTexture& Get(const Texture& texture);
    /// The size that `Get` would give it on a screen of that size, without making anything.
    static Vec2 SizeOf(const Texture& texture, Vec2 screenSize);
    /// Whole pixels, as textures have them.
    static Vec2 Whole(Vec2 size);

private:
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        int revision = -1;
    };

    std::map<std::weak_ptr<Texture::Data>, Entry, std::owner_less<>> entries_;
    Texture white_{Picture(1, 1, kWhite)};
    Vec2 screenSize_;
};

}  // namespace bw
