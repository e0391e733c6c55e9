/*
 * Draws laid-out text word by word from rasters in the batch's atlas, with inline sprites sized to
 * the text around them. Up to three passes go over the same pieces: shadow, outline, then the
 * words themselves and the sprites. The word passes share one lambda, so culling, fading and
 * raster size are worked out alike.
 */
#include "engine/render/geometry.h"
#include "engine/render/gpu/brush.h"
#include "engine/render/gpu/rasters.h"
#include "engine/render/text/runs.h"

namespace bw {
namespace {

/// Generous, for the marks and outlines that reach beyond a word's advance.
Rect ReachOf(const TextLayout::Piece& piece, Vec2 origin) {
    // At a font size of 10 and a width of 50 this spans (-10, -10) to (70, 20), measured from the
    // origin.
    return {origin - piece.fontSize, origin + Vec2(piece.width, 0) + 2 * piece.fontSize};
}

Rect InlineSpriteRect(const TextLayout::Piece& piece, Vec2 origin) {
    const Vec2 size =
        piece.sprite.PixelSize() * (kInlineSpriteHeight * piece.fontSize / piece.sprite.PixelSize().y);
    return Rect::Around(origin + Vec2(piece.width / 2, kCapitalMiddle * piece.fontSize), size);
}

}  // namespace

void Painter::DrawText(const TextLayout& layout, Vec2 topLeft, const TextLook& look) {
    const auto drawWord = [&](const TextLayout::Piece& piece, Vec2 shift, float outline, Color color) {
        const Vec2 origin = topLeft + piece.origin + shift * piece.fontSize;
        color.a *= look.color.a * piece.color.value_or(kWhite).a;
        if (!piece.face || !Shows(ReachOf(piece, origin), color)) return;
        // The em follows the size on screen; `texel` below turns raster pixels back into layout
        // units, so the quad keeps its size whatever em is chosen.
        const int em = RasterEm(piece.fontSize / PixelSize());
        const Region& region = WordRaster(batch_.atlas, *piece.face, piece.text, em, outline);
        const float texel = piece.fontSize / em;
        Brush brush(*this, region.texture);
        brush.Quad({origin + region.offset * texel, origin + (region.offset + region.size) * texel},
                   region.uv, brush.Ink(color));
    };

    // Layer by layer, so that no word's outline covers its neighbour.
    if (look.shadow != Vec2()) {
        for (const auto& piece : layout.pieces) drawWord(piece, look.shadow, look.outline, look.shadowColor);
    }
    if (look.outline > 0) {
        for (const auto& piece : layout.pieces) drawWord(piece, {}, look.outline, look.outlineColor);
    }
    for (const auto& piece : layout.pieces) {
        if (piece.sprite) {
            DrawSprite(piece.sprite, InlineSpriteRect(piece, topLeft + piece.origin),
                       kWhite.WithAlpha(look.color.a));
        } else {
            // Alpha goes in as 1 because the lambda multiplies in both alphas: a look at 0.5 and a
            // piece at 0.5 give 0.25.
            drawWord(piece, {}, 0, piece.color.value_or(look.color).WithAlpha(1));
        }
    }
}

}  // namespace bw
