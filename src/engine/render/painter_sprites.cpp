/*
 * Paints pictures as textured quads and triangles. A call gives up early if nothing would show,
 * then fetches a raster fit for the size on screen, and hands a `Brush` local positions paired
 * with texture coordinates. Whole, sliced and filled pictures take their coordinates from the
 * raster's region, while tiles use a texture that repeats, so theirs may run past 1.
 */
#include "engine/render/geometry.h"
#include "engine/render/gpu/brush.h"
#include "engine/render/gpu/rasters.h"

namespace bw {
namespace {

/// The region without the half texel at its edge that would blend with the padding, so that pictures laid
/// side by side show no seam.
Rect InnerUv(const Region& region) {
    if (!region.padded) return region.uv;
    // In a texture 1024 texels wide, the left and right edges each move in by 0.5 / 1024.
    const Vec2 halfTexel = 0.5f / region.texture->Size();
    return {region.uv.min + halfTexel, region.uv.max - halfTexel};
}

/// Screen pixels to one of the picture's own, when it is stretched over the rectangle.
float ScaleOf(Sprite sprite, const Rect& rect, const Affine& toPixels) {
    // A picture of 100 by 50 shown on 200 by 200 pixels gives 2 and 4. The larger is used, so the
    // axis that is stretched more decides the raster. `Abs` allows for mirrored rectangles.
    const Vec2 scale = Abs(rect.Size()) * Vec2(Length(toPixels.x), Length(toPixels.y)) / sprite.PixelSize();
    return std::max(scale.x, scale.y);
}

bool IsUpright(const Affine& toPixels) {
    constexpr float kSlant = 1e-3f;
    const Vec2 axis = Abs(toPixels.x);
    // Quarter turns count as upright too, since either component may be the small one. The slant
    // allowed is about 0.06 degrees.
    return std::min(axis.x, axis.y) <= kSlant * std::max(axis.x, axis.y);
}

/// The part of the unit square that a partial fill shows, as a fan round its first point.
std::vector<Vec2> FilledPart(FillMethod method, float amount) {
    const auto fan = [](const Rect& rect) {
        const std::array<Vec2, 4> corners = CornersOf(rect);
        return std::vector<Vec2>(corners.begin(), corners.end());
    };
    switch (method) {
        case FillMethod::FromLeft: return fan({{0, 0}, {amount, 1}});
        case FillMethod::FromRight: return fan({{1 - amount, 0}, {1, 1}});
        case FillMethod::FromBottom: return fan({{0, 0}, {1, amount}});
        case FillMethod::FromTop: return fan({{0, 1 - amount}, {1, 1}});
        case FillMethod::Clockwise:
        case FillMethod::CounterClockwise: break;
    }
    const Vec2 centre(0.5f, 0.5f);
    // Dividing by twice the larger component pushes the ray out to the square's edge: at 45
    // degrees both components are equal, and the point lands on a corner.
    const auto onEdge = [&](float degrees) {
        const Vec2 ray = Rotated({0, 1}, method == FillMethod::Clockwise ? -degrees : degrees);
        return centre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vec2> points{centre, onEdge(0)};
    // The corners passed on the way must be points of the fan, or it would cut across them. An
    // amount of 0.5 adds those at 45 and 135 degrees, then the end at 180.
    for (int corner = 45; corner < 360 * amount; corner += 90) points.push_back(onEdge(corner));
    points.push_back(onEdge(360 * amount));
    return points;
}

}  // namespace

void Painter::DrawSprite(Sprite sprite, Color color) {
    DrawSprite(sprite, sprite.AroundPivot(sprite.Size()), color);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color color) {
    if (!sprite || !Shows(rect, color)) return;
    const Region& region =
        SpriteRaster(batch_.atlas, sprite, ScaleOf(sprite, rect, state_.toPixels), targetSize_);
    Brush brush(*this, region.texture, region.opaque && color.a >= 1);
    if (!region.padded || IsUpright(state_.toPixels))
        return brush.Quad(rect, InnerUv(region), brush.Ink(color));

    // A slanted edge takes in the padding instead, which smooths it.
    const Vec2 margin = 0.5f / region.size;
    const auto widened = [&](const Rect& r) { return Rect{PointIn(r, -margin), PointIn(r, 1.f + margin)}; };
    brush.Quad(widened(rect), widened(region.uv), brush.Ink(color));
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, float pixelSize, Color color) {
    const Borders borders = sprite.Slices();
    if (!borders.Any()) return DrawSprite(sprite, rect, color);
    if (!Shows(rect, color) || pixelSize <= 0) return;

    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top), room = Abs(rect.Size());
    // One `pixelSize` serves both axes, so the tighter one decides. With borders of 10 and 10 in a
    // room of 1, a size of 0.1 would need 2, and is cut to 0.05.
    for (int axis : {0, 1}) {
        if (low[axis] + high[axis] > 0)
            pixelSize = std::min(pixelSize, room[axis] / (low[axis] + high[axis]));
    }
    const Region& region = SpriteRaster(batch_.atlas, sprite, pixelSize / PixelSize(), targetSize_);
    const Rect uv = InnerUv(region);
    // Shares of the rectangle rather than offsets, so that the borders follow when it is mirrored.
    const Vec2 lines[] = {rect.min, PointIn(rect, low * pixelSize / room),
                          PointIn(rect, 1.f - high * pixelSize / room), rect.max};
    // The inner lines are measured from the region's full extent, as borders count from the
    // picture's true edge; a border of 8 in 32 pixels lies at 0.25. Only the outer lines are drawn
    // in.
    const Vec2 uvLines[] = {uv.min, PointIn(region.uv, low / sprite.PixelSize()),
                            PointIn(region.uv, 1.f - high / sprite.PixelSize()), uv.max};

    Brush brush(*this, region.texture);
    const Pixel ink = brush.Ink(color);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            brush.Quad(cell(lines), cell(uvLines), ink);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Color color) {
    if (!sprite || tileSize.x <= 0 || tileSize.y <= 0 || !Shows(rect, color)) return;
    const Region& region = TileRaster(batch_.atlas, sprite, tileSize / PixelSize());
    Brush brush(*this, region.texture, region.opaque && color.a >= 1);
    // A rectangle of 5 by 2 with tiles of 2 by 2 runs to 2.5 and 1, so the last column is cut in
    // half.
    brush.Quad(rect, {{0, 0}, Abs(rect.Size()) / tileSize}, brush.Ink(color));
}

void Painter::DrawFilled(Sprite sprite, const Rect& rect, FillMethod method, float amount, Color color) {
    if (!sprite || amount <= 0 || !Shows(rect, color)) return;
    const Region& region =
        SpriteRaster(batch_.atlas, sprite, ScaleOf(sprite, rect, state_.toPixels), targetSize_);
    // Clamped because an amount above 1 would carry the fan outside the rectangle or round past
    // its start.
    const std::vector<Vec2> fan = FilledPart(method, Clamp01(amount));
    Brush brush(*this, region.texture);
    const Pixel ink = brush.Ink(color);
    // Each triangle joins the first point to two neighbours, so four points make two triangles.
    // The same share picks both the position and the texel, which uncovers the picture instead of
    // squeezing it.
    for (size_t i = 2; i < fan.size(); ++i) {
        for (Vec2 share : {fan[0], fan[i - 1], fan[i]}) {
            brush.Add({PointIn(rect, share), PointIn(InnerUv(region), share), ink});
        }
    }
}

}  // namespace bw
