/*
 * Turns a collider into a grid of places and moves an emitter's drops onto them. `Update` notices
 * a new collider and runs `Refresh`, which stores the grid points inside and outside the outline,
 * and then `Fill`, which puts one drop on each inside point. `Fill` and `Clear` work from the
 * stored points, so after a change of shape, radius or mask `Refresh` has to run first.
 * `ColliderTrigger` compares the number of objects in its area with the same stored count.
 */
#include "pinpull/liquid/collider_filler.h"

#include "engine/core/polygon.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

/// Keeps rounding from costing a shape that fits exactly its last row.
constexpr float kGridSlack = 1e-4f;

/// Through the object's transform only: the collider's own offset is left out of the outline.
List<Vec2> InWorld(const Collider& shape, List<Vec2> corners) {
    for (Vec2& corner : corners) corner = shape.Owner().ToWorld().Point(corner);
    return corners;
}

}  // namespace

BW_COMPONENT(ColliderFiller);
BW_COMPONENT(ColliderTrigger);

void ColliderFiller::Describe(Schema<ColliderFiller>& s) {
    s.Required("collider", &ColliderFiller::collider);
    s.Optional("runnel_Spawner", &ColliderFiller::runnel_Spawner);
    // The least radius keeps the grid's spacing of twice the radius above zero, since `FillByGrid`
    // divides by it.
    s.Optional("radius", &ColliderFiller::radius).Min(0.01f);
    s.Optional("circleDetailPoints", &ColliderFiller::circleDetailPoints).Range(3, 100);
    s.Optional("Masked", &ColliderFiller::Masked);
    s.Method("Refresh", &ColliderFiller::Refresh);
    s.Method("Fill", &ColliderFiller::Fill);
    s.Method("Clear", &ColliderFiller::Clear);
}

void ColliderFiller::Update() {
    // The exchange compares and remembers in one step, so a collider is handled once.
    // `lastCollider_` starts out empty, which makes a collider set from the beginning count as new
    // in the first update.
    if (std::exchange(lastCollider_, collider).Get() == collider.Get()) return;
    Refresh();
    Fill();
}

float ColliderFiller::Radius() const {
    return runnel_Spawner ? runnel_Spawner->ColliderSize * runnel_Spawner->size : radius;
}

List<Vec2> ColliderFiller::GetBoxPoints(const BoxCollider& box) {
    const Vec2 half = box.Size() / 2.f;
    return InWorld(box, {{-half.x, half.y}, half, {half.x, -half.y}, -half});
}

List<Vec2> ColliderFiller::GetCirclePoints(const CircleCollider& circle, int count) {
    List<Vec2> corners;
    // A count of 4 puts the corners at 0, 90, 180 and 270 degrees. They lie on the rim, so the
    // polygon is a little smaller than the circle, and grid points close to the rim can fall
    // outside it.
    for (int i = 0; i < count; ++i)
        corners.push_back(Rotated({circle.Radius(), 0}, 360.f * float(i) / float(count)));
    return InWorld(circle, std::move(corners));
}

List<Vec2> ColliderFiller::GetPolygonPoints(const PolygonCollider& polygon) {
    return InWorld(polygon, polygon.Points());
}

bool ColliderFiller::IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon, bool masked) {
    return PolygonContains(polygon, point) != masked;
}

void ColliderFiller::FillByGrid(const Collider& shape, float r, const std::function<void(Vec2)>& action) {
    const Rect bounds = shape.Bounds();
    const float spacing = 2 * r;
    // The casts below cut off the fraction, so only whole cells count: bounds 2.7 wide with a
    // radius of 0.5 give 2 columns. Without the slack, a width that rounding left at 1.99999 would
    // give 1 column instead of 2.
    const Vec2 cells = bounds.Size() / spacing + kGridSlack;
    for (int row = 0; row < static_cast<int>(cells.y); ++row) {
        for (int column = 0; column < static_cast<int>(cells.x); ++column)
            action(bounds.min + (Vec2(column, row) + 0.5f) * spacing);
    }
}

void ColliderFiller::GetPointsInCollider(const Collider& shape, float r, List<Vec2>& inside,
                                         List<Vec2>& outside, bool masked) const {
    inside.clear();
    outside.clear();
    List<Vec2> outline;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&shape)) outline = GetBoxPoints(*box);
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&shape))
        outline = GetCirclePoints(*circle, circleDetailPoints);
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&shape))
        outline = GetPolygonPoints(*polygon);
    if (outline.empty()) return;
    FillByGrid(shape, r, [&](Vec2 point) {
        (IsPointInPolygon(point, outline, masked) ? inside : outside).push_back(point);
    });
}

void ColliderFiller::Refresh() {
    if (!collider) return;
    GetPointsInCollider(*collider, Radius(), pointsInside_, pointsOutside_, Masked);
    if (runnel_Spawner) runnel_Spawner->DropsUsed = pointsInside_.Count();
}

bool ColliderFiller::HasEmitter() const {
    if (!runnel_Spawner) LogError("Runnel Spawner is NULL!");
    return runnel_Spawner;
}

void ColliderFiller::Fill() {
    if (!HasEmitter()) return;
    runnel_Spawner->SetupParticles();
    const auto& drops = runnel_Spawner->Drops();
    // The emitter's count of drops in use stays as `Refresh` left it: the shape's places, even where it falls
    // short of them. The drops are only moved and woken: the emitter's settings reach them with its next
    // refresh, so they keep the pool's own until then.
    for (int i = 0; i < pointsInside_.Count(); ++i) {
        // With 120 places and 100 drops, the first 100 places are filled and the error is logged
        // once, at index 100. As the points run from the bottom row up, the places left empty are
        // the topmost.
        if (i >= drops.Count()) {
            LogError(
                "Points in the shape exceed the number of drops. You should increment to {} drops in the "
                "spawner",
                pointsInside_.Count());
            break;
        }
        drops[i]->SetPosition(pointsInside_[i]);
        drops[i]->SetActive(true);
    }
}

void ColliderFiller::Clear() {
    if (!HasEmitter()) return;
    // Only as many places as there are drops: a shape that outgrew its emitter is still cleared.
    const auto& drops = runnel_Spawner->Drops();
    for (int i = 0; i < std::min(pointsInside_.Count(), drops.Count()); ++i) {
        drops[i]->SetPosition(pointsInside_[i]);
        drops[i]->SetActive(true);
    }
    runnel_Spawner->Restore();
}

ColliderTrigger::ColliderTrigger() : tags{std::string(Tags::kLiquid)} {}

void ColliderTrigger::Describe(Schema<ColliderTrigger>& s) {
    s.Optional("colliderFiller", &ColliderTrigger::colliderFiller);
    s.Optional("tags", &ColliderTrigger::tags);
    s.Optional("check", &ColliderTrigger::check);
    s.Optional("onTrue", &ColliderTrigger::onTrue);
    s.Optional("onFalse", &ColliderTrigger::onFalse);
}

void ColliderTrigger::OnTriggerEnter(Collider& other) {
    // Objects are counted, not colliders: a second collider of an object already listed changes
    // nothing and raises no event.
    if (!check || !tags.Contains(other.Owner().tag) || inArea_.Contains(&other.Owner())) return;
    inArea_.push_back(other.Owner());
    Apply(CheckFilled());
}

void ColliderTrigger::OnTriggerExit(Collider& other) {
    // An exit raises an event only if the object was still listed. `onTrue` or `onFalse` then
    // fires even when the answer is the same as before.
    if (check && tags.Contains(other.Owner().tag) && inArea_.Remove(&other.Owner())) Apply(CheckFilled());
}

bool ColliderTrigger::CheckFilled() const {
    // With 40 places, 39 objects give false and 40 give true. Without a filler the answer is
    // false, but a filler with no places counts as full at once.
    return colliderFiller && inArea_.Count() >= colliderFiller->InsidePointsCount();
}

}  // namespace bw
