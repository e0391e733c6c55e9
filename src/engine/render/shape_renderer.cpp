/*
 * Draws a filled polygon, rectangle or ellipse with a vertical gradient, a soft edge and an
 * optional outline. The outline of the shape and its triangles are cached and rebuilt only when
 * the geometry fields change, while colours and the fringe are worked out at each drawing, since
 * they depend on the current colour and zoom.
 */
#include "engine/render/shape_renderer.h"

#include "engine/core/polygon.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

/// Appends a band round the edge that fades to nothing over `width`: what makes the edge smooth.
template <class ColorAt>
void AddFringe(const std::vector<Vec2>& edge, float width, const ColorAt& colorAt,
               std::vector<Vertex>& vertices) {
    const size_t count = edge.size();
    const auto normalAfter = [&](size_t i) {
        // Points to the right of the side that leaves corner i, which is outward because
        // CurrentMesh gives the edge a positive area.
        return -LeftOf(Normalized(edge[(i + 1) % count] - edge[i % count]));
    };
    Vertex lastInner, lastOuter;
    // One round more than there are corners, to come back to the first and close the ring: a
    // square gets 4 bands, 24 vertices.
    for (size_t i = 0; i <= count; ++i) {
        const Vec2 corner = edge[i % count];
        const Vertex inner{corner, colorAt(corner)};
        // Adding count - 1 names the side before this corner without going below zero at i = 0.
        const Vertex outer{corner + MitreOf(normalAfter(i + count - 1), normalAfter(i)) * width, kClear};
        if (i > 0) vertices.insert(vertices.end(), {lastInner, lastOuter, outer, lastInner, outer, inner});
        lastInner = inner;
        lastOuter = outer;
    }
}

}  // namespace

BW_COMPONENT(ShapeRenderer);

void ShapeRenderer::Describe(Schema<ShapeRenderer>& s) {
    s.Inherit<Drawable>();
    s.Optional("points", &ShapeRenderer::points);
    s.Optional("size", &ShapeRenderer::size);
    s.Optional("ellipse", &ShapeRenderer::ellipse);
    s.Optional("cornerRadius", &ShapeRenderer::cornerRadius).Min(0);
    s.Optional("bottomColor", &ShapeRenderer::bottomColor);
    s.Optional("fill", &ShapeRenderer::fill);
    s.Optional("tileScale", &ShapeRenderer::tileScale).Min(0.01f);
    s.Optional("outlineWidth", &ShapeRenderer::outlineWidth).Min(0);
    s.Optional("outlineColor", &ShapeRenderer::outlineColor);
}

void ShapeRenderer::OnLoad() {
    if (!points.empty() && !IsSimplePolygon(points)) {
        throw Fault("the points must enclose some area, and no side may cross another");
    }
    if (size.x < 0 || size.y < 0) throw Fault("the size cannot be negative");
}

Rect ShapeRenderer::LocalBounds() const {
    return points.empty() ? Rect::Around({}, size) : BoundsOf(points);
}

const ShapeRenderer::Mesh& ShapeRenderer::CurrentMesh() const {
    // Compared by value, so the public fields can be changed at any time without a call to mark
    // the mesh stale.
    if (mesh_ && mesh_->points == points && mesh_->size == size && mesh_->ellipse == ellipse &&
        mesh_->cornerRadius == cornerRadius) {
        return *mesh_;
    }
    Mesh& mesh = mesh_.emplace(Mesh{points, size, ellipse, cornerRadius});
    if (!points.empty()) {
        mesh.edge = WithRoundCorners(points, cornerRadius);
    } else {
        // Points win over size and ellipse, and an ellipse ignores the corner radius.
        mesh.edge = ellipse ? EllipseEdge(size) : WithRoundCorners(CornersOf(LocalBounds()), cornerRadius);
    }
    if (SignedArea(mesh.edge) < 0) std::ranges::reverse(mesh.edge);
    // Rectangles and ellipses are convex as they are, which keeps animating their size cheap.
    const List<Vec2> whole(mesh.edge.begin(), mesh.edge.end());
    for (const List<Vec2>& piece : points.empty() ? List<List<Vec2>>{whole} : SplitConvex(whole)) {
        // A fan from the first corner, which is right only for convex pieces: four corners give
        // (0, 1, 2) and (0, 2, 3).
        for (int i = 2; i < piece.Count(); ++i)
            mesh.triangles.insert(mesh.triangles.end(), {piece[0], piece[i - 1], piece[i]});
    }
    return mesh;
}

void ShapeRenderer::Draw(Painter& painter) const {
    const Rect bounds = LocalBounds();
    if (!painter.Shows({bounds.min - outlineWidth, bounds.max + outlineWidth}, color)) return;
    const Mesh& mesh = CurrentMesh();
    if (mesh.triangles.empty()) return;

    // White with the shape's alpha, so that fading `color` fades the bottom colour and the outline
    // too: 0.8 at a fade of 0.5 becomes 0.4.
    const Color fade = kWhite.WithAlpha(color.a);
    const Color bottom = bottomColor ? *bottomColor * fade : color;
    const auto colorAt = [&](Vec2 point) {
        // 0 at the lowest y gives the bottom colour, 1 at the highest gives `color`.
        return Lerp(bottom, color, (point.y - bounds.min.y) / bounds.Size().y);
    };
    std::vector<Vertex> vertices;
    for (Vec2 corner : mesh.triangles) vertices.push_back({corner, colorAt(corner)});
    // One screen pixel in local units, so the soft edge stays as thin at every zoom.
    AddFringe(mesh.edge, painter.PixelSize(), colorAt, vertices);
    painter.DrawTriangles(vertices, fill, fill.Size() * tileScale);

    if (outlineWidth <= 0) return;
    std::vector<StrokePoint> outline;
    for (Vec2 corner : mesh.edge) outline.push_back({corner, outlineWidth, outlineColor * fade});
    painter.DrawStroke(outline, true);
}

}  // namespace bw
