/*
 * Draws what a DigMask has left: first the pieces as triangles filled with a sprite, then a rim
 * along each loop of the outline. It builds the geometry from the current trace on every draw, so
 * a new cut shows up without any notice.
 */
#include "engine/physics/dig_mask.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace bw {
namespace {

/// Shows what is left of its object's DigMask: a repeated picture inside a smooth rim.
class DigMaskRenderer : public Drawable {
public:
    Sprite fill;
    float tileScale = 1;
    float rimWidth = 0.05f;
    Color rimColor = kBlack;

    static void Describe(Schema<DigMaskRenderer>& s) {
        s.Inherit<Drawable>();
        s.Optional("fill", &DigMaskRenderer::fill);
        s.Optional("tileScale", &DigMaskRenderer::tileScale).Min(0.01f);
        s.Optional("rimWidth", &DigMaskRenderer::rimWidth).Min(0.01f);
        s.Optional("rimColor", &DigMaskRenderer::rimColor);
    }

    void OnLoad() override {
        // `Draw` uses the component without a test and relies on this check.
        if (!GetComponent<DigMask>()) throw Fault("a DigMaskRenderer needs a DigMask on its object");
    }

    void Draw(Painter& painter) const override {
        const DistanceGrid::Trace& remains = GetComponent<DigMask>()->Remains();
        std::vector<Vertex> vertices;
        for (const List<Vec2>& piece : remains.pieces) {
            // A fan from the first corner, which suits convex pieces: four corners give the
            // triangles 0-1-2 and 0-2-3.
            for (int i = 2; i < piece.Count(); ++i)
                vertices.insert(vertices.end(),
                                {{piece[0], color}, {piece[i - 1], color}, {piece[i], color}});
        }
        painter.DrawTriangles(vertices, fill, fill.Size() * tileScale);

        for (const List<Vec2>& loop : remains.loops) {
            std::vector<StrokePoint> rim;
            for (Vec2 point : loop) {
                // Drops points that crowd the last one kept: a rim of 0.05 needs steps of more
                // than 0.025.
                if (rim.empty() || Distance(rim.back().position, point) > rimWidth / 2)
                    rim.push_back({point, rimWidth, rimColor});
            }
            painter.DrawStroke(rim, true);
        }
    }
};

}  // namespace

BW_COMPONENT(DigMaskRenderer);

}  // namespace bw
