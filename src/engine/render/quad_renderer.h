#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace bw {

/// A rectangle that shows a texture, or whatever a material's shader makes of it.
class QuadRenderer : public Drawable {
public:
    Material material;
    Texture texture;           ///< The shader's `_MainTex`, unless the material has one. Empty: white.
    std::optional<Vec2> size;  ///< Round the object, in local units; none: all that the camera sees.

    static void Describe(Schema<QuadRenderer>& s);

    Rect LocalBounds() const override { return Rect::Around({}, size.value_or(Vec2())); }
    void Draw(Painter& painter) const override;
};

}  // namespace bw
