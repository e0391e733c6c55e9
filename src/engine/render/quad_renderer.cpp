#include "engine/render/quad_renderer.h"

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
    painter.DrawTexture(texture, size ? LocalBounds() : painter.VisibleRect(), color);
}

}  // namespace bw
