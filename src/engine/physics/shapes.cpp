/*
 * Turns scene geometry into Box2D shapes and moves bodies to their objects' poses, turning down
 * input that Box2D could not handle. Shape::From chooses a circle, an edge or a polygon by the
 * number of points, and returns nothing for a piece that is too small or out of range. Teleport
 * uses WakeNeighbours on both sides of a move, so that bodies resting at the old place and those
 * met at the new one react.
 */
#include "engine/physics/shapes.h"

#include <algorithm>

#include "engine/core/polygon.h"

namespace bw {
namespace {

constexpr float kLargestValue = 1e6f;
constexpr float kSmallestLength = 0.002f;
constexpr float kSmallestArea = 1e-5f;
/// What rounding does to a pose on its way through the object tree, in units and in radians.
constexpr float kPoseNoise = 1e-5f;

std::optional<b2PolygonShape> MakePolygon(const List<Vec2>& points) {
    List<Vec2> corners;
    for (Vec2 point : points) {
        // The first of several close points is kept. This also means that no side has zero length,
        // which the normals below divide by.
        const auto isNear = [&](Vec2 corner) { return Distance(corner, point) < kSmallestLength; };
        if (std::none_of(corners.begin(), corners.end(), isNear)) corners.push_back(point);
    }
    const float area = SignedArea(corners);
    if (std::abs(area) < kSmallestArea || corners.Count() > b2_maxPolygonVertices) return std::nullopt;
    // Box2D wants corners counter-clockwise, and the normals rely on it: a side from (0, 0) to (2,
    // 0) gets (0, -1), pointing away from the polygon above it.
    if (area < 0) std::reverse(corners.begin(), corners.end());

    // Filled in by hand: `Set` welds corners by rules of its own and aborts when too few are left.
    b2PolygonShape polygon;
    std::ranges::fill(polygon.m_vertices, b2Vec2_zero);
    std::ranges::fill(polygon.m_normals, b2Vec2_zero);
    polygon.m_count = corners.Count();
    for (int i = 0; i < corners.Count(); ++i) {
        const Vec2 side = corners[(i + 1) % corners.Count()] - corners[i];
        polygon.m_vertices[i] = ToB2(corners[i]);
        polygon.m_normals[i] = ToB2(Vec2(side.y, -side.x) / Length(side));
        polygon.m_centroid += ToB2(corners[i] / static_cast<float>(corners.Count()));
    }
    return polygon;
}

}  // namespace

float Sane(float value) {
    if (!std::isfinite(value)) throw Fault("physics was given a value that is not a finite number");
    return Clamp(value, -kLargestValue, kLargestValue);
}

std::optional<Shape> Shape::From(const ShapePiece& piece) {
    const List<Vec2>& points = piece.points;
    if (!std::all_of(points.begin(), points.end(), IsWithinWorld)) return std::nullopt;
    if (points.Count() == 1) {
        // Phrased as a negated range so that a radius that is not a number is refused too.
        if (!(piece.radius >= kSmallestLength && piece.radius < kWorldLimit)) return std::nullopt;
        b2CircleShape circle;
        circle.m_p = ToB2(points[0]);
        circle.m_radius = piece.radius;
        return Shape(circle);
    }
    if (points.Count() == 2) {
        if (Distance(points[0], points[1]) < kSmallestLength) return std::nullopt;
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(points[0]), ToB2(points[1]));
        return Shape(edge);
    }
    if (const auto polygon = MakePolygon(points)) return Shape(*polygon);
    return std::nullopt;
}

// Each corner is transformed by itself, so rotation and uneven scale carry over. A mirroring
// transform reverses the winding, which MakePolygon puts right.
ShapePiece BoxPiece(const Affine& transform, Vec2 size) {
    const Vec2 half = size / 2.f;
    return {{transform.Point(-half), transform.Point({half.x, -half.y}), transform.Point(half),
             transform.Point({-half.x, half.y})}};
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& whereA, const b2Shape& b, const b2Transform& whereB) {
    // The cheap test of bounding boxes spares the exact one for shapes far apart.
    return b2TestOverlap(BoxOf(a, whereA), BoxOf(b, whereB)) && b2TestOverlap(&a, 0, &b, 0, whereA, whereB);
}

void WakeNeighbours(b2Body& body) {
    for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
        if (own->IsSensor()) continue;
        QueryBox(*body.GetWorld(), BoxOf(*own->GetShape(), body.GetTransform()),
                 [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
    }
}

bool Teleport(b2Body& body, const Object& to) {
    const Vec2 position = to.Position();
    const float turn = Radians(DeltaAngle(Degrees(body.GetAngle()), to.Angle()));
    if (!IsWithinWorld(position) || !std::isfinite(turn)) return false;
    // Without this tolerance, rounding in a pose that hardly changed would count as a move and
    // wake the body and its neighbours.
    if (Distance(position, FromB2(body.GetPosition())) < kPoseNoise && std::abs(turn) < kPoseNoise)
        return false;
    WakeNeighbours(body);
    body.SetTransform(ToB2(position), body.GetAngle() + turn);
    body.SetAwake(true);
    WakeNeighbours(body);
    return true;
}

}  // namespace bw
