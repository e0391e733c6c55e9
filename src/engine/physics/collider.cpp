/*
 * Keeps Box2D fixtures in step with the scene's colliders. Setters and changes of pose, parent or
 * layer only queue a collider as stale; Sync does the work. It finds the body to hold the
 * fixtures, either a Rigidbody's or a static one of the collider's own, and rebuilds them when the
 * shape is stale or has moved relative to that body. The geometric queries compute their pieces
 * afresh in world space, so they need no fixtures and see a change before Sync does.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/polygon.h"
#include "engine/physics/physics_system.h"

namespace bw {
namespace {

/// Less than this between two transforms is rounding, not a new shape.
constexpr float kSameTransform = 1e-4f;

bool IsSame(const Affine& a, const Affine& b) {
    return Distance(a.x, b.x) + Distance(a.y, b.y) + Distance(a.origin, b.origin) < kSameTransform;
}

bool Contains(const ShapePiece& piece, Vec2 point) {
    if (piece.points.Count() == 1) return Distance(piece.points[0], point) <= piece.radius;
    return PolygonContains(piece.points, point);
}

}  // namespace

void Collider::Describe(Schema<Collider>& s) {
    s.Optional("offset", &Collider::offset_);
    s.Optional("trigger", &Collider::trigger_);
    s.Optional("material", &Collider::material_);
    s.Method("SetTrigger", &Collider::SetTrigger);
}

Collider::~Collider() {
    RemoveOwnBody();
}

void Collider::SetTrigger(bool trigger) {
    Reshape(trigger_, trigger);
}

void Collider::SetOffset(Vec2 offset) {
    Reshape(offset_, offset);
}

void Collider::SetMaterial(std::optional<PhysicsMaterial> material) {
    Reshape(material_, material);
}

Ref<Rigidbody> Collider::Body() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
        // A disabled Rigidbody is passed over, so an enabled one further up can take the collider.
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

List<ShapePiece> Collider::Pieces(Affine transform) const {
    // The offset goes through the transform, so it scales and turns with the object: at scale 2 an
    // offset of (1, 0) shifts the shape by 2.
    transform.origin = transform.Point(offset_);
    List<ShapePiece> pieces;
    AddPieces(transform, pieces);
    return pieces;
}

Rect Collider::Bounds() const {
    List<Vec2> extremes;
    for (const ShapePiece& piece : WorldPieces()) {
        for (Vec2 point : piece.points)
            extremes.insert(extremes.end(), {point - piece.radius, point + piece.radius});
    }
    return extremes.empty() ? Rect{Position(), Position()} : BoundsOf(extremes);
}

bool Collider::OverlapPoint(Vec2 point) const {
    return std::ranges::any_of(WorldPieces(),
                               [&](const ShapePiece& piece) { return Contains(piece, point); });
}

bool Collider::Overlaps(const Collider& other) const {
    const List<ShapePiece> theirs = other.WorldPieces();
    for (const ShapePiece& piece : WorldPieces()) {
        const std::optional<Shape> a = Shape::From(piece);
        for (const ShapePiece& their : theirs) {
            const std::optional<Shape> b = Shape::From(their);
            if (a && b && ShapesOverlap(a->Get(), kIdentity, b->Get(), kIdentity)) return true;
        }
    }
    return false;
}

void Collider::OnEnable() {
    system_ = &GetSystem<PhysicsSystem>();
    ShapeChanged();
}

void Collider::OnDisable() {
    RemoveOwnBody();
    serial_ = 0;
    if (system_) system_->contacts_.EndTouches(*this);
}

void Collider::OnPoseChanged() {
    // Fixtures move along with their body, so a pose change made while the system is writing that
    // very body leaves them valid.
    if (system_ && (!rigidbody_ || system_->writing_ != rigidbody_)) MarkStale();
}

void Collider::OnParentChanged() {
    MarkStale();
}

void Collider::OnLayerChanged() {
    ShapeChanged();
}

void Collider::ShapeChanged() {
    shapeStale_ = true;
    MarkStale();
}

void Collider::MarkStale() {
    // The exchange comes last, so the flag is set only when the collider really is queued, and it
    // is queued once until Sync clears the flag.
    if (system_ && IsLive() && !std::exchange(stale_, true)) system_->staleColliders_.push_back(this);
}

void Collider::Sync() {
    stale_ = false;
    if (!IsLive()) return;
    Rigidbody* holder = Body();
    if (holder != rigidbody_ || (holder && !holder->body_)) RemoveFixtures();
    if (holder && ownBody_) RemoveOwnBody();
    if (holder && !holder->body_) return;

    if (!holder && !ownBody_) ownBody_ = system_->CreateBody(b2_staticBody, Owner());
    // The body must be placed before its frame is read below.
    if (!holder) Teleport(*ownBody_, Owner());
    if (serial_ == 0) serial_ = ++system_->lastSerial_;

    b2Body& body = holder ? *holder->body_ : *ownBody_;
    // The frame has scale 1, as Box2D bodies have none, so the object's scale stays in toBody and
    // is built into the fixtures.
    const Affine frame = Affine::FromPose(FromB2(body.GetPosition()), Degrees(body.GetAngle()), {1, 1});
    const Affine toBody = frame.Inverse() * Owner().ToWorld();
    if (!shapeStale_ && IsSame(toBody, toBody_)) return;
    RemoveFixtures();
    // Only now, because RemoveFixtures needs the former body to update its mass and then clears
    // this field.
    rigidbody_ = holder;
    Build(body, toBody);
}

void Collider::Build(b2Body& body, const Affine& toBody) {
    const PhysicsMaterial material =
        material_.value_or(rigidbody_ ? rigidbody_->Material() : PhysicsMaterial{});
    b2FixtureDef definition;
    definition.friction = std::isfinite(material.friction) ? std::max(material.friction, 0.f) : 0;
    // NaN fails the comparison and gives 0; a bounciness of 3 becomes 1.
    definition.restitution = material.bounciness > 0 ? Clamp01(material.bounciness) : 0;
    definition.isSensor = trigger_;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const ShapePiece& piece : Pieces(toBody)) {
        const std::optional<Shape> shape = Shape::From(piece);
        if (!shape) continue;
        definition.shape = &shape->Get();
        // Box2D clones the shape, so the local one may end with this pass.
        fixtures_.push_back(body.CreateFixture(&definition));
    }
    toBody_ = toBody;
    shapeStale_ = false;
    // Without fixtures no body holds the collider, so the next Sync under a Rigidbody finds a
    // different holder and builds again.
    if (fixtures_.empty()) rigidbody_ = nullptr;
    if (trigger_ && !fixtures_.empty()) system_->triggers_.push_back(this);
    if (rigidbody_) rigidbody_->MarkStale();
    if (!trigger_) WakeNeighbours(body);
}

void Collider::RemoveFixtures() {
    // Asks the fixture, not trigger_, which SetTrigger may already have changed since the fixtures
    // were built.
    if (!fixtures_.empty() && fixtures_[0]->IsSensor()) std::erase(system_->triggers_, this);
    for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    fixtures_.clear();
    shapeStale_ = true;
    if (!rigidbody_) return;
    rigidbody_->ApplyMass();  // Box2D has just forgotten it.
    rigidbody_ = nullptr;
}

void Collider::RemoveOwnBody() {
    // Fixtures go first, since destroying a body frees those on it and would leave dangling
    // pointers here. This also takes them off a Rigidbody, which the destructor and OnDisable rely
    // on.
    RemoveFixtures();
    if (ownBody_) ownBody_->GetWorld()->DestroyBody(std::exchange(ownBody_, nullptr));
}

}  // namespace bw
