#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/decode.h"

namespace bw {

/// A picture of 100 by 100 pixels covers one world unit. In the interface one pixel is one unit.
inline constexpr float kPixelsPerUnit = 100;

/// The margins of a nine-slice picture that do not stretch, in its pixels.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// An SVG file with what its root element says. Reading one rasterises nothing.
struct SpriteFile {
    SpriteFile(Content& content, const std::string& path);

    /// The document, stretched to fill exactly that many pixels.
    std::string SizedSvg(int width, int height) const;

    std::string name;
    uint32_t id = 0;  ///< Unique in the process.
    Vec2 pixelSize;
    Vec2 pivot{0.5f, 0.5f};
    Borders borders;

private:
    std::string svg_;
    size_t rootEnd_ = 0;  ///< Where the root element's attributes end.
    std::string viewBox_;
};

/// A picture under "art/", named without ".svg": `pinpull/door`, `props/apple`. Cheap to copy and compare,
/// and valid as long as the Content. An empty one has no size and draws nothing; content writes it as "none".
class Sprite {
public:
    Sprite() = default;
    /// Throws a ContentError when the file is missing or is no SVG with a size.
    static Sprite Load(std::string_view name);
    static Sprite Load(Content& content, std::string_view name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return file_ ? std::string_view(file_->name) : std::string_view(); }
    /// The SVG's own size; a prop is 100 pixels high.
    Vec2 PixelSize() const { return file_ ? file_->pixelSize : Vec2(); }
    /// In world units.
    Vec2 Size() const { return PixelSize() / kPixelsPerUnit; }
    /// The point that sits on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return file_ ? file_->pivot : Vec2(0.5f, 0.5f); }
    Borders Slices() const { return file_ ? file_->borders : Borders(); }
    /// What a picture of that size covers when its pivot is at the origin.
    Rect AroundPivot(Vec2 size) const { return {-Pivot() * size, (Vec2(1, 1) - Pivot()) * size}; }

    const SpriteFile* File() const { return file_; }

private:
    const SpriteFile* file_ = nullptr;
};

void Decode(const Node& node, const Decoder& decoder, Sprite& value);

}  // namespace bw
