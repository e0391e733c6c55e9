#include "engine/render/geometry.h"

namespace bw {
namespace {

constexpr float kArcStepDegrees = 7.5f;
constexpr int kEllipseSides = 96;
constexpr float kStraightDegrees = 1;
/// Of an edge, for each of its corners: a little under half, so that two arcs never share a point.
constexpr float kCornerShare = 0.495f;

}  // namespace

Affine Stretching(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    const Vec2 size = Abs(transform.x * rect.Size().x) + Abs(transform.y * rect.Size().y);
    return Rect::Around(transform.Point(rect.Centre()), size);
}

Vec2 MitreOf(Vec2 normalBefore, Vec2 normalAfter) {
    return (normalBefore + normalAfter) / std::max(1 + Dot(normalBefore, normalAfter), 0.1f);
}

std::vector<Vec2> EllipseEdge(Vec2 size) {
    std::vector<Vec2> edge;
    edge.reserve(kEllipseSides);
    for (int i = 0; i < kEllipseSides; ++i)
        edge.push_back(Rotated({0.5f, 0}, 360.f * i / kEllipseSides) * size);
    return edge;
}

std::vector<Vec2> WithRoundCorners(std::span<const Vec2> polygon, float radius) {
    std::vector<Vec2> edge;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = polygon[i];
        const Vec2 in = corner - polygon[(i + count - 1) % count], out = polygon[(i + 1) % count] - corner;
        const float turn = SignedAngle(in, out);
        if (radius <= 0 || std::abs(turn) < kStraightDegrees) {
            edge.push_back(corner);
            continue;
        }
        const float tangent = std::tan(Radians(std::abs(turn)) / 2);
        const float cut = std::min(radius * tangent, kCornerShare * std::min(Length(in), Length(out)));
        const Vec2 start = corner - Normalized(in) * cut;
        const Vec2 centre = start + LeftOf(Normalized(in)) * (Sign(turn) * cut / tangent);
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / kArcStepDegrees));
        for (int step = 0; step <= steps; ++step) {
            edge.push_back(centre + Rotated(start - centre, turn * step / steps));
        }
    }
    return edge;
}

}  // namespace bw
