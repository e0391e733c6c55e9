#pragma once

#include "engine/render/gpu/batch.h"
#include "engine/render/painter.h"

namespace bw {

/// The painter's way into the batch: puts local triangles of one texture there, in the painter's state.
class Brush {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// A null texture paints plain colour. `opaque` promises that neither texture nor colours let anything
    /// through.
    Brush(const Painter& painter, const GlTexture* texture, bool opaque = false)
        : batch_(painter.batch_), state_(painter.state_) {
        opaque = opaque && state_.tint.a >= 1 && !state_.additive && !state_.material;
        batch_.SetMode({texture, state_.material, state_.clip, opaque});
    }

    /// Tinted and premultiplied.
    Pixel Ink(Color color) const {
        color = color * state_.tint;
        const float alpha = Clamp01(color.a);
        return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                state_.additive ? uint8_t{0} : ToByte(alpha)};
    }

    void Add(const Corner& corner) {
        batch_.Add(state_.toPixels.Point(corner.position), corner.uv, corner.color);
    }

    void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        for (const Corner* corner : {&a, &b, &c, &a, &c, &d}) Add(*corner);
    }

    void Quad(const Rect& rect, const Rect& uv, Pixel color) {
        Quad({rect.min, uv.min, color}, {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
             {rect.max, uv.max, color}, {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
    }

private:
    Batch& batch_;
    const Painter::State& state_;
};

}  // namespace bw
