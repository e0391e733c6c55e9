/*
 * Places a picture round the object's origin and hands it to the Painter in the way that the draw
 * mode asks for. UnflippedRect settles the size for both LocalBounds and Draw, and each then
 * applies the same mirroring.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

Vec2 Mirror(const SpriteRenderer& renderer) {
    return {renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1};
}

}  // namespace

BW_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
    s.Inherit<Drawable>();
    s.Optional("sprite", &SpriteRenderer::sprite);
    s.Optional("flipX", &SpriteRenderer::flipX);
    s.Optional("flipY", &SpriteRenderer::flipY);
    s.Optional("size", &SpriteRenderer::size);
    s.Optional("drawMode", &SpriteRenderer::drawMode);
    s.Optional("tileScale", &SpriteRenderer::tileScale).Min(0.01f);
    s.Optional("material", &SpriteRenderer::material);
}

Rect SpriteRenderer::UnflippedRect() const {
    // Returning here for an empty sprite also keeps its zero size out of the division below.
    if (!sprite || !size) return sprite.AroundPivot(size.value_or(sprite.Size()));
    if (drawMode != DrawMode::Simple) return sprite.AroundPivot(*size);
    // The smaller ratio makes the picture fit: 1 by 0.5 units in a size of 2 by 2 gives ratios 2
    // and 4, so it is drawn 2 by 1.
    const Vec2 room = *size / sprite.Size();
    return sprite.AroundPivot(sprite.Size() * std::min(room.x, room.y));
}

Rect SpriteRenderer::LocalBounds() const {
    return BoundsOf(UnflippedRect(), Affine::FromPose({}, 0, Mirror(*this)));
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    painter.SetMaterial(&material);
    // Multiplied on the right, the mirroring happens in local space, so the picture turns over
    // about its pivot and not about its middle.
    if (flipX || flipY) painter.SetTransform(painter.Transform() * Affine::FromPose({}, 0, Mirror(*this)));
    switch (drawMode) {
        case DrawMode::Simple:
        case DrawMode::Stretched: return painter.DrawSprite(sprite, UnflippedRect(), color);
        case DrawMode::Sliced:
            // World units for each pixel of the borders: at a tileScale of 1, a border of 20
            // pixels is 0.2 units wide.
            return painter.DrawSliced(sprite, UnflippedRect(), tileScale / kPixelsPerUnit, color);
        case DrawMode::Tiled:
            return painter.DrawTiled(sprite, UnflippedRect(), sprite.Size() * tileScale, color);
        case DrawMode::Cover: {
            const Rect view = painter.VisibleRect();
            const Vec2 needed = view.Size() / sprite.Size();
            // The larger ratio leaves no gap: a view of 16 by 9 and a picture of 4 by 3 give 16 by
            // 12.
            const Vec2 covering = sprite.Size() * std::max(needed.x, needed.y);
            return painter.DrawSprite(sprite, Rect::Around(view.Centre(), covering), color);
        }
    }
}

}  // namespace bw
