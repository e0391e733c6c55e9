#pragma once

#include <functional>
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
    /// Where set, it is asked at each drawing for the world rectangles that matter, and only the parts of the
    /// quad within them are drawn, with the texture and the shader's `uv` as they would be there. A shader
    /// that is costly for each pixel then runs only where it can show.
    std::function<std::vector<Rect>(const Rect& view)> regions;

    static void Describe(Schema<QuadRenderer>& s);

    Rect LocalBounds() const override { return Rect::Around({}, size.value_or(Vec2())); }
    void Draw(Painter& painter) const override;
};

}  // namespace bw
