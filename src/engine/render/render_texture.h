#pragma once

#include "engine/render/texture.h"

namespace bw {

/// A texture that a camera draws into. Its colours are premultiplied by their alpha.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height);
    /// One that keeps to that share of the screen's width and height, however the window is resized.
    static RenderTexture OfScreen(float share = 1);
};

}  // namespace bw
