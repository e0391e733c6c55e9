/*
 * Draws one textured quad under a material, over its own size or the whole view, cut to chosen
 * regions when a callback is set.
 */
#include "engine/render/quad_renderer.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(QuadRenderer);

void QuadRenderer::Describe(Schema<QuadRenderer>& s) {
    s.Inherit<Drawable>();
    s.Optional("material", &QuadRenderer::material);
    s.Optional("size", &QuadRenderer::size);
}

void QuadRenderer::Draw(Painter& painter) const {
    painter.SetMaterial(&material);
    const Rect whole = size ? LocalBounds() : painter.VisibleRect();
    if (!regions) return painter.DrawTexture(texture, whole, color);
    const Affine toWorld = painter.Transform();
    std::vector<Rect> parts = regions(BoundsOf(whole, toWorld));
    const Affine toLocal = toWorld.Inverse();
    // Regions come in world space but drawing is local. Under a rotation the bounds of the turned
    // rectangle are larger, so a part may cover more than was asked for.
    for (Rect& part : parts) part = BoundsOf(part, toLocal);
    painter.DrawTextureParts(texture, whole, parts, color);
}

}  // namespace bw
