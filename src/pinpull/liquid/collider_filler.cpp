#include "pinpull/liquid/collider_filler.h"

#include "engine/core/polygon.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

/// Keeps rounding from costing a shape that fits exactly its last row.
constexpr float kGridSlack = 1e-4f;

}  // namespace

BW_COMPONENT(ColliderFiller);
BW_COMPONENT(ColliderTrigger);

void ColliderFiller::Describe(Schema<ColliderFiller>& s) {
    s.Required("collider", &ColliderFiller::collider);
    s.Optional("runnel_Spawner", &ColliderFiller::runnel_Spawner);
    s.Optional("radius", &ColliderFiller::radius).Min(0.01f);
    s.Optional("circleDetailPoints", &ColliderFiller::circleDetailPoints).Range(3, 100);
    s.Optional("Masked", &ColliderFiller::Masked);
    s.Method("Fill", &ColliderFiller::Fill);
    s.Method("Clear", &ColliderFiller::Clear);
}

void ColliderFiller::Update() {
    if (std::exchange(lastCollider_, collider).Get() == collider.Get()) return;
    Refresh();
    if (runnel_Spawner) Fill();
}

float ColliderFiller::Radius() const {
    return runnel_Spawner ? runnel_Spawner->ColliderSize * runnel_Spawner->size : radius;
}

List<Vec2> ColliderFiller::Outline() const {
    if (collider.As<BoxCollider>()) return collider->WorldPieces()[0].points;
    List<Vec2> outline;
    if (const Ref<PolygonCollider> polygon = collider.As<PolygonCollider>()) outline = polygon->Points();
    if (const Ref<CircleCollider> circle = collider.As<CircleCollider>()) {
        for (int i = 0; i < circleDetailPoints; ++i)
            outline.push_back(Rotated({circle->Radius(), 0}, 360.f * float(i) / float(circleDetailPoints)));
    }
    for (Vec2& point : outline) point = collider->Owner().ToWorld().Point(point + collider->Offset());
    return outline;
}

void ColliderFiller::Refresh() {
    if (!collider) return LogError("Collider is NULL!");
    pointsInside_.clear();
    pointsOutside_.clear();
    const List<Vec2> outline = Outline();
    const Rect bounds = collider->Bounds();
    const float spacing = 2 * Radius();
    const Vec2 cells = outline.empty() ? Vec2() : bounds.Size() / spacing + kGridSlack;
    for (int row = 0; row < static_cast<int>(cells.y); ++row) {
        for (int column = 0; column < static_cast<int>(cells.x); ++column) {
            const Vec2 point = bounds.min + (Vec2(column, row) + 0.5f) * spacing;
            (PolygonContains(outline, point) != Masked ? pointsInside_ : pointsOutside_).push_back(point);
        }
    }
}

bool ColliderFiller::HasEmitter() const {
    if (!runnel_Spawner) LogError("Runnel Spawner is NULL!");
    return runnel_Spawner;
}

void ColliderFiller::Fill() {
    if (!HasEmitter()) return;
    runnel_Spawner->SetupParticles();
    const auto& drops = runnel_Spawner->Drops();
    runnel_Spawner->DropsUsed = std::min(pointsInside_.Count(), drops.Count());
    for (int i = 0; i < runnel_Spawner->DropsUsed; ++i) runnel_Spawner->Place(*drops[i], pointsInside_[i]);
    if (pointsInside_.Count() > drops.Count()) {
        LogError(
            "Points in the shape exceed the number of drops. You should increment to {} drops in the spawner",
            pointsInside_.Count());
    }
}

void ColliderFiller::Clear() {
    if (HasEmitter()) runnel_Spawner->Restore();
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
    if (!check || !tags.Contains(other.Owner().tag) || inArea_.Contains(&other.Owner())) return;
    inArea_.push_back(other.Owner());
    Apply(CheckFilled());
}

void ColliderTrigger::OnTriggerExit(Collider& other) {
    if (check && inArea_.Remove(&other.Owner())) Apply(CheckFilled());
}

bool ColliderTrigger::CheckFilled() const {
    return colliderFiller && inArea_.Count() >= colliderFiller->PointsInside().Count();
}

}  // namespace bw
