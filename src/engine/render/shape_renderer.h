#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace bw {

/// A filled shape with smooth edges, for floors, walls and simple props: a polygon if it has `points`,
/// otherwise a rectangle or an ellipse of `size` round the object. Lengths are in local units.
class ShapeRenderer : public Drawable {
public:
    List<Vec2> points;  ///< In either direction. It may be concave but must not cross itself.
    Vec2 size{1, 1};
    bool ellipse = false;
    float cornerRadius = 0;
    std::optional<Color> bottomColor;  ///< Shades from `color` at the top to this.
    Sprite fill;                       ///< Repeated over the shape and multiplied by the colour.
    float tileScale = 1;
    float outlineWidth = 0;       ///< Centred on the edge.
    Color outlineColor = kBlack;  ///< It and `bottomColor` fade with the alpha of `color`.

    static void Describe(Schema<ShapeRenderer>& s);

    void OnLoad() override;
    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;

private:
    /// The geometry with the fields that it was made from, which may be changed or animated at any time.
    struct Mesh {
        List<Vec2> points;
        Vec2 size;
        bool ellipse = false;
        float cornerRadius = 0;
        std::vector<Vec2> edge;       ///< Counter-clockwise.
        std::vector<Vec2> triangles;  ///< Three corners each.
    };

    const Mesh& CurrentMesh() const;

    mutable std::optional<Mesh> mesh_;
};

}  // namespace bw
