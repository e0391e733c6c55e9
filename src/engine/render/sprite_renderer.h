#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace bw {

/// How a picture meets the size that it is given.
/// - Simple: as large as fits, in its own proportions.
/// - Stretched, Sliced (nine-slice) and Tiled: fills the size exactly.
/// - Cover: in its own proportions over all that the camera sees, wherever the object is. For backgrounds.
BW_ENUM(DrawMode, Simple, Stretched, Sliced, Tiled, Cover);

/// Shows a picture with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;  ///< In local units; none: the picture's own.
    DrawMode drawMode = DrawMode::Simple;
    float tileScale = 1;  ///< Magnifies the tiles of a tiled picture and the borders of a sliced one.
    Material material;

    static void Describe(Schema<SpriteRenderer>& s);

    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    Sprite* ShownSprite() override { return &sprite; }

private:
    Rect UnflippedRect() const;
};

}  // namespace bw
