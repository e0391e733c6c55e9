#pragma once

#include "engine/render/gpu/bitmap.h"

namespace bw {

enum class Sampling { Smooth, Sharp, Repeat };

/// Owns one RGBA texture, and a framebuffer for it once it has been drawn into.
class GlTexture {
public:
    /// Its pixels are undefined at first. One that repeats must have powers of two as its sides.
    GlTexture(int width, int height, Sampling sampling);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Upload(const Bitmap& bitmap, int x = 0, int y = 0);
    /// Copies texels from another texture without leaving the graphics memory. The target stays as it is.
    void CopyFrom(GlTexture& source, const Rect& texels, int x, int y);
    void Bind(int unit) const;
    /// Sends all drawing and reading here.
    void MakeTarget();

    Vec2 Size() const { return Vec2(width, height); }
    size_t Bytes() const { return sizeof(Pixel) * width * height; }

    const int width;
    const int height;

private:
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace bw
