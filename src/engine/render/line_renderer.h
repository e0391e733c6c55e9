#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace bw {

/// A smooth line through points, with round ends and joins.
class LineRenderer : public Drawable {
public:
    List<Vec2> points;
    float width = 0.1f;
    std::optional<float> endWidth;  ///< None: the same all along.
    std::optional<Color> endColor;
    bool worldSpace = false;  ///< The points and widths are in the world, not in the object's space.
    bool loop = false;

    static void Describe(Schema<LineRenderer>& s);

    void Draw(Painter& painter) const override;
};

}  // namespace bw
