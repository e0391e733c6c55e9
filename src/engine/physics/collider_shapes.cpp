/*
 * Turns the settings of each kind of collider into the circles, lines and convex polygons that the
 * base class queries and builds fixtures from. The transform given to AddPieces already includes
 * the offset and may lead to the world or to a body's frame, so sizes are scaled here and nowhere
 * later. Loading rejects degenerate shapes with a Fault.
 */
#include <algorithm>

#include "engine/core/polygon.h"
#include "engine/physics/shapes.h"

namespace bw {
namespace {

constexpr float kLeastRadius = 1e-3f;

void RequireArea(Vec2 size) {
    // Negated so that NaN is refused too.
    if (!(size.x > 0 && size.y > 0)) throw Fault("a collider's size must be above 0 both ways");
}

void RequireSimple(const List<Vec2>& points) {
    if (!IsSimplePolygon(points)) throw Fault("the polygon has no area, or crosses or touches itself");
}

}  // namespace

BW_COMPONENT(BoxCollider);
BW_COMPONENT(CircleCollider);
BW_COMPONENT(CapsuleCollider);
BW_COMPONENT(PolygonCollider);
BW_COMPONENT(EdgeCollider);

void BoxCollider::Describe(Schema<BoxCollider>& s) {
    s.Inherit<Collider>();
    s.Optional("size", &BoxCollider::size_);
}

void BoxCollider::OnLoad() {
    RequireArea(size_);
}

void BoxCollider::AddPieces(const Affine& transform, List<ShapePiece>& pieces) const {
    pieces.push_back(BoxPiece(transform, size_));
}

void CircleCollider::Describe(Schema<CircleCollider>& s) {
    s.Inherit<Collider>();
    s.Optional("radius", &CircleCollider::radius_).Min(kLeastRadius);
}

void CircleCollider::AddPieces(const Affine& transform, List<ShapePiece>& pieces) const {
    // Radius 0.5 under a scale of (2, 3) becomes 1.5.
    pieces.push_back({{transform.origin}, radius_ * std::max(Length(transform.x), Length(transform.y))});
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& s) {
    s.Inherit<Collider>();
    s.Optional("size", &CapsuleCollider::size_);
}

void CapsuleCollider::OnLoad() {
    RequireArea(size_);
}

void CapsuleCollider::AddPieces(const Affine& transform, List<ShapePiece>& pieces) const {
    Vec2 along = transform.y * size_.y, across = transform.x * size_.x;
    // Compared after scaling, so an uneven scale can change which way the capsule runs.
    if (Length(along) < Length(across)) std::swap(along, across);
    const float radius = Length(across) / 2;
    // From the centre to the middle of an end circle. Size (0.5, 1) unscaled gives radius 0.25 and
    // reach (0, 0.25), so the ends lie at 0.5 as the size asks. With equal sides the reach is zero
    // and the circles coincide.
    const Vec2 reach = along / 2.f - Normalized(along) * radius;
    pieces.push_back({{transform.origin - reach}, radius});
    pieces.push_back({{transform.origin + reach}, radius});
    // Polygons collide with a skin around them; without this the middle would stand proud of the ends and
    // snag.
    const Vec2 side = Normalized(across) * std::max(radius - b2_polygonRadius, 0.f);
    // A size of 2 spans -1 to 1 on each axis, which makes side and reach half extents.
    pieces.push_back(BoxPiece({side, reach, transform.origin}, {2, 2}));
}

void PolygonCollider::Describe(Schema<PolygonCollider>& s) {
    s.Inherit<Collider>();
    s.Required("points", &PolygonCollider::points_).MinCount(3);
}

void PolygonCollider::OnLoad() {
    RequireSimple(points_);
}

void PolygonCollider::SetPoints(List<Vec2> points) {
    // Checked before the change, so a refused outline leaves the old one in place.
    RequireSimple(points);
    Reshape(points_, std::move(points));
}

void PolygonCollider::AddPieces(const Affine& transform, List<ShapePiece>& pieces) const {
    // Pieces must be convex, so a concave outline becomes several.
    for (List<Vec2>& convex : SplitConvex(points_)) {
        for (Vec2& point : convex) point = transform.Point(point);
        pieces.push_back({std::move(convex)});
    }
}

void EdgeCollider::Describe(Schema<EdgeCollider>& s) {
    s.Inherit<Collider>();
    s.Required("points", &EdgeCollider::points_).MinCount(2);
}

void EdgeCollider::OnLoad() {
    // Two equal neighbours would make a segment without length.
    if (std::adjacent_find(points_.begin(), points_.end()) != points_.end())
        throw Fault("the line has the same point twice in a row");
}

void EdgeCollider::AddPieces(const Affine& transform, List<ShapePiece>& pieces) const {
    // Three points give two segments; the last is not joined to the first.
    for (int i = 1; i < points_.Count(); ++i)
        pieces.push_back({{transform.Point(points_[i - 1]), transform.Point(points_[i])}});
}

}  // namespace bw
