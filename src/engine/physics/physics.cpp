/*
 * Answers casts and overlap tests against the physics world. A box query proposes fixtures, `Sees`
 * applies the filter and an exact shape test decides; rays use Box2D's own cast in place of the
 * box. Overlaps come back with the frontmost collider first, casts with the nearest hit first.
 * Each cast begins with an overlap test at its start and reports what it finds there at distance
 * 0.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/render/drawable.h"

namespace bw {

// Works on a copy, so a shared filter can be narrowed for a single call.
QueryFilter QueryFilter::WithoutTriggers() const {
    QueryFilter filter = *this;
    filter.triggers = false;
    return filter;
}

QueryFilter QueryFilter::Ignoring(const Object& object) const {
    QueryFilter filter = *this;
    filter.ignored = &object;
    return filter;
}

namespace Physics {
namespace {

/// A cast shorter than this is an overlap test.
constexpr float kShortestCast = 1e-3f;

b2World& SyncedWorld() {
    return GetSystem<PhysicsSystem>().SyncedWorld();
}

bool Sees(const QueryFilter& filter, b2Fixture& fixture) {
    const Object& object = ColliderOf(fixture).Owner();
    return filter.layers.Has(object.Layer()) && (filter.triggers || !fixture.IsSensor()) &&
           !(filter.ignored && object.IsWithin(*filter.ignored));
}

int SortingOrderOf(const Object& object) {
    const Ref<Drawable> drawable = object.GetComponentInChildren<Drawable>();
    // An object without a Drawable sorts as 0.
    return drawable ? drawable->sortingOrder : 0;
}

/// The sibling indices from the top of the scene down, which compare in tree order.
std::vector<int> PlaceInTree(const Object& object) {
    std::vector<int> place;
    for (const Object* step = &object; step; step = step->Parent())
        place.insert(place.begin(), step->SiblingIndex());
    return place;
}

// The smaller Z wins, then the higher sorting order, then the later place in the tree. Places
// compare index by index: {1} is in front of {0, 2, 1}, which is in front of its parent {0, 2}.
bool IsInFront(const Ref<Collider>& first, const Ref<Collider>& second) {
    const Object &a = first->Owner(), &b = second->Owner();
    if (a.Z() != b.Z()) return a.Z() < b.Z();
    if (SortingOrderOf(a) != SortingOrderOf(b)) return SortingOrderOf(a) > SortingOrderOf(b);
    return PlaceInTree(a) > PlaceInTree(b);
}

template <class Test>
void Gather(const b2AABB& box, const QueryFilter& filter, List<Ref<Collider>>& found, Test test) {
    QueryBox(SyncedWorld(), box, [&](b2Fixture& fixture) {
        Collider* collider = &ColliderOf(fixture);
        // A collider with several fixtures can match more than once but is listed once.
        if (Sees(filter, fixture) && test(fixture) && !found.Contains(collider)) found.push_back(collider);
    });
}

List<Ref<Collider>> OverlapPieces(const List<ShapePiece>& pieces, const QueryFilter& filter) {
    List<Ref<Collider>> found;
    for (const ShapePiece& piece : pieces) {
        const std::optional<Shape> shape = Shape::From(piece);
        if (!shape) continue;
        // The pieces are already in world space, so their side of the test needs no transform.
        Gather(BoxOf(shape->Get(), kIdentity), filter, found, [&](b2Fixture& fixture) {
            return ShapesOverlap(shape->Get(), kIdentity, *fixture.GetShape(),
                                 fixture.GetBody()->GetTransform());
        });
    }
    std::stable_sort(found.begin(), found.end(), IsInFront);
    return found;
}

/// Zero for a cast that goes nowhere.
Vec2 WayOf(Vec2 direction, float distance) {
    const Vec2 way = Normalized(direction) * std::min(distance, kUnlimited);
    // A distance of 0.0005 is under the limit and gives a zero way, which the casts treat as an
    // overlap test. A NaN distance fails the comparison too.
    return distance >= kShortestCast && IsWithinWorld(way) ? way : Vec2();
}

// Box2D's ray does not report a polygon or circle that it starts inside, so these hits are added
// by hand, with a normal that faces back along the way.
List<RaycastHit> HitsAtStart(const List<Ref<Collider>>& overlaps, Vec2 origin, Vec2 way) {
    List<RaycastHit> hits;
    for (const Ref<Collider>& collider : overlaps) hits.push_back({collider, origin, -Normalized(way), 0});
    return hits;
}

// Leaves one hit for each collider: if its pieces are met at 5 and at 3, the hit at 3 stays. A hit
// at the start, with distance 0, is never replaced.
void KeepNearest(List<RaycastHit>& hits, const RaycastHit& hit) {
    for (RaycastHit& known : hits) {
        if (known.collider.Get() != hit.collider.Get()) continue;
        if (hit.distance < known.distance) known = hit;
        return;
    }
    hits.push_back(hit);
}

// The sort is stable, so colliders that overlap the start, all at distance 0, keep their
// front-to-back order.
List<RaycastHit> NearestFirst(List<RaycastHit> hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit First(const List<RaycastHit>& hits) {
    return hits.empty() ? RaycastHit{} : hits[0];
}

List<RaycastHit> CastRay(Vec2 origin, Vec2 way, const QueryFilter& filter, bool nearestOnly) {
    struct Collector : b2RayCastCallback {
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float share) override {
            // Box2D reads the returned number: -1 passes over the fixture, 1 goes on with the full
            // ray, and a share cuts the ray off there.
            constexpr float kSkip = -1, kGoOn = 1;
            if (!Sees(filter, *fixture)) return kSkip;
            // The share is a part of the way: 0.25 of a ray of length 8 is a distance of 2.
            KeepNearest(hits, {ColliderOf(*fixture), FromB2(point), FromB2(normal), share * length});
            // Cutting the ray at this hit spares the search whatever lies farther away.
            return nearestOnly ? share : kGoOn;
        }
        QueryFilter filter;
        float length = 0;
        bool nearestOnly = false;
        List<RaycastHit> hits;
    } collector;
    collector.filter = filter;
    collector.length = Length(way);
    collector.nearestOnly = nearestOnly;
    collector.hits = HitsAtStart(OverlapPointAll(origin, filter), origin, way);
    // Box2D needs a ray with some length. The sum is compared, not the way, because a short way
    // can be lost in rounding: where neighbouring floats are 0.008 apart, adding 0.001 changes
    // nothing.
    if (IsWithinWorld(origin) && origin + way != origin)
        SyncedWorld().RayCast(&collector, ToB2(origin), ToB2(origin + way));
    return NearestFirst(std::move(collector.hits));
}

RaycastHit CastPiece(const ShapePiece& piece, Vec2 origin, Vec2 way, const QueryFilter& filter) {
    const std::optional<Shape> shape = Shape::From(piece);
    // A piece that yields no shape is cast as a ray from `origin`.
    if (!shape) return First(CastRay(origin, way, filter, true));
    List<RaycastHit> hits = HitsAtStart(OverlapPieces({piece}, filter), origin, way);
    // Nothing can be nearer than an overlap at the start, so the sweep is skipped. A cast that
    // goes nowhere ends here as well, perhaps with an empty hit.
    if (!hits.empty() || way == Vec2()) return First(hits);

    b2AABB swept = BoxOf(shape->Get(), kIdentity);
    // The piece moves without turning, so the boxes at its start and end together enclose the
    // whole path: one from 0 to 1 that moves by 5 covers 0 to 6.
    swept.Combine(BoxOf(shape->Get(), {ToB2(way), b2Rot(0)}));
    QueryBox(SyncedWorld(), swept, [&](b2Fixture& fixture) {
        if (!Sees(filter, fixture)) return;
        b2ShapeCastInput input;
        input.proxyA.Set(fixture.GetShape(), 0);
        input.proxyB.Set(&shape->Get(), 0);
        input.transformA = fixture.GetBody()->GetTransform();
        // The moving piece is in world coordinates at its start, and `translationB` carries it
        // along the way.
        input.transformB = kIdentity;
        input.translationB = ToB2(way);
        b2ShapeCastOutput met;
        if (b2ShapeCast(&met, &input))
            KeepNearest(
                hits, {ColliderOf(fixture), FromB2(met.point), FromB2(met.normal), met.lambda * Length(way)});
    });
    return First(NearestFirst(std::move(hits)));
}

}  // namespace

Vec2 Gravity() {
    return GetSystem<PhysicsSystem>().Gravity();
}

void SetGravity(Vec2 gravity) {
    GetSystem<PhysicsSystem>().SetGravity(gravity);
}

LayerMask CollisionMask(int layer) {
    return GetSystem<PhysicsSystem>().Layers().MaskOf(layer);
}

RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    return First(CastRay(origin, WayOf(direction, distance), filter, true));
}

List<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    return CastRay(origin, WayOf(direction, distance), filter, false);
}

// `from` equal to `to` gives a distance of 0 and so tests the point alone.
RaycastHit Linecast(Vec2 from, Vec2 to, const QueryFilter& filter) {
    return Raycast(from, to - from, Distance(from, to), filter);
}

RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter) {
    return CastPiece({{origin}, radius}, origin, WayOf(direction, distance), filter);
}

RaycastHit BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance,
                   const QueryFilter& filter) {
    return CastPiece(BoxPiece(Affine::FromPose(origin, degrees, {1, 1}), size), origin,
                     WayOf(direction, distance), filter);
}

Ref<Collider> OverlapPoint(Vec2 point, const QueryFilter& filter) {
    const List<Ref<Collider>> all = OverlapPointAll(point, filter);
    return all.empty() ? nullptr : all[0];
}

List<Ref<Collider>> OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    List<Ref<Collider>> found;
    if (!IsWithinWorld(point)) return found;
    // The box has no size and only proposes fixtures; `TestPoint` decides.
    Gather({ToB2(point), ToB2(point)}, filter, found,
           [&](b2Fixture& fixture) { return fixture.TestPoint(ToB2(point)); });
    std::stable_sort(found.begin(), found.end(), IsInFront);
    return found;
}

List<Ref<Collider>> OverlapCircleAll(Vec2 centre, float radius, const QueryFilter& filter) {
    // A circle is a piece with a single point and a radius.
    return OverlapPieces({{{centre}, radius}}, filter);
}

List<Ref<Collider>> OverlapBoxAll(Vec2 centre, Vec2 size, float degrees, const QueryFilter& filter) {
    return OverlapPieces({BoxPiece(Affine::FromPose(centre, degrees, {1, 1}), size)}, filter);
}

List<Ref<Collider>> OverlapCollider(const Collider& collider, const QueryFilter& filter) {
    List<Ref<Collider>> found = OverlapPieces(collider.WorldPieces(), filter);
    // The collider would otherwise find itself among the results.
    found.Remove(&collider);
    return found;
}

}  // namespace Physics
}  // namespace bw
