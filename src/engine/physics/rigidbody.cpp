/*
 * Ties a scene object to a Box2D body that exists only while the component is enabled and
 * simulated. The fields hold the settings and outlast the body: EnterWorld builds a body from
 * them, and LeaveWorld saves the velocities back. Most setters store a value and push it through
 * ApplySettings, whereas a changed pose only marks the body stale until PhysicsSystem calls Sync.
 * MovePosition and MoveRotation record targets, which BeginMove turns into velocities before the
 * step and EndMove clears after it, restoring what was set aside.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics_system.h"

namespace bw {
namespace {

// SetMass raises smaller values to this, so AddImpulse does not divide by zero.
constexpr float kLeastMass = 1e-4f;
/// Per kilogram, for a body without a solid shape: that of a disc one unit across.
constexpr float kShapelessInertia = 0.125f;
/// Per kilogram and squared unit from the origin: keeps rounding from making the inertia negative.
constexpr float kLeastInertia = 1e-5f;

b2BodyType ToB2(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

BW_COMPONENT(Rigidbody);

void Rigidbody::Describe(Schema<Rigidbody>& s) {
    s.Optional("type", &Rigidbody::type_);
    s.Optional("simulated", &Rigidbody::simulated_);
    s.Optional("mass", &Rigidbody::mass_).Range(kLeastMass, 1e6f);
    s.Optional("gravityScale", &Rigidbody::gravityScale_).Range(-1000, 1000);
    s.Optional("drag", &Rigidbody::drag_).Min(0);
    s.Optional("angularDrag", &Rigidbody::angularDrag_).Min(0);
    s.Optional("freezeRotation", &Rigidbody::freezeRotation_);
    s.Optional("freezeX", &Rigidbody::freezeX_);
    s.Optional("freezeY", &Rigidbody::freezeY_);
    s.Optional("bullet", &Rigidbody::bullet_);
    s.Optional("material", &Rigidbody::material_);
    s.Method("SetSimulated", &Rigidbody::SetSimulated);
    s.Method("SetKinematic", &Rigidbody::SetKinematic);
    s.Method("SetGravityScale", &Rigidbody::SetGravityScale);
}

Rigidbody::~Rigidbody() {
    if (body_) LeaveWorld();
}

void Rigidbody::OnEnable() {
    system_ = &GetSystem<PhysicsSystem>();
    if (simulated_) EnterWorld();
    // Needed even when not simulated, because such a body keeps its colliders out of the world.
    RefreshColliders();
}

void Rigidbody::OnDisable() {
    if (body_) LeaveWorld();
    // This follows LeaveWorld, which has just saved the velocities, so the body starts at rest
    // when enabled again. SetSimulated leaves out this call, and there the motion resumes.
    Stop();
    if (Owner().IsShown()) RefreshColliders();
}

void Rigidbody::SetSimulated(bool simulated) {
    // The new value is stored even when the component is not live; OnEnable acts on it later.
    if (std::exchange(simulated_, simulated) == simulated || !IsLive()) return;
    if (simulated) {
        EnterWorld();
    } else if (body_) {
        LeaveWorld();
    }
    RefreshColliders();
}

void Rigidbody::EnterWorld() {
    if (body_) return;
    system_ = &GetSystem<PhysicsSystem>();
    body_ = system_->CreateBody(ToB2(type_), Owner());
    body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    ApplySettings();
    // Velocities come after the settings, since changing the fixed rotation in Box2D zeroes the
    // spin.
    body_->SetLinearVelocity(ToB2(velocity_));
    body_->SetAngularVelocity(Radians(angularVelocity_));
    // The lock needs the ground, which must be asked for after CreateBody, as that may replace an
    // otherwise empty world and the ground with it.
    ApplyPositionLock();
}

// Colliders take their own fixtures off first, so that none is left holding a fixture that
// DestroyBody would free. The velocities must be read while body_ is still set, because the
// getters fall back to the fields without it.
void Rigidbody::LeaveWorld() {
    while (b2Fixture* fixture = body_->GetFixtureList()) ColliderOf(*fixture).RemoveFixtures();
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    // DestroyBody has already destroyed the joint along with the body, so only the pointer is
    // cleared.
    positionLock_ = nullptr;
    targetPosition_.reset();
    targetAngle_.reset();
}

void Rigidbody::RefreshColliders() {
    for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>())
        collider->ShapeChanged();
}

void Rigidbody::ApplySettings() {
    if (!body_) return;
    body_->SetType(ToB2(type_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(bullet_);
    body_->SetAwake(true);
    // Must stay last: a change of type or fixed rotation makes Box2D recompute the mass from the
    // fixtures, which would override mass_.
    ApplyMass();
}

/// The shapes decide where the mass lies, but never how much there is.
void Rigidbody::ApplyMass() {
    // With density 1 each piece's mass is its area, and its moment is taken about the body's
    // origin. A 2 by 1 box centred at (3, 0) gives area 2 and moment 18.83; per unit of area that
    // is 9.42, less 9 for the offset leaves 0.42 about the centre. With mass_ 4 the body gets 4 *
    // (0.42 + 9), about 37.7. Edges have no area, so a body with nothing else counts as shapeless.
    float area = 0, moment = 0;
    b2Vec2 weighted(0, 0);
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        weighted += piece.mass * piece.center;
        moment += piece.I;
    }
    const b2Vec2 centre = area > 0 ? (1 / area) * weighted : b2Vec2_zero;
    const float offCentre = centre.LengthSquared();
    const float inertia = area > 0 ? moment / area - offCentre : kShapelessInertia;
    // Box2D expects the inertia about the origin and subtracts the offset's share itself, so that
    // is added back after the floor is applied. The floor grows with the offset, as rounding does.
    const b2MassData data{mass_, centre,
                          mass_ * (std::max(inertia, kLeastInertia * (1 + offCentre)) + offCentre)};
    body_->SetMassData(&data);
}

/// A joint to the ground, so that the solver knows of the lock and other bodies cannot push through it.
void Rigidbody::ApplyPositionLock() {
    if (!body_) return;
    b2World& world = *body_->GetWorld();
    // The anchor is the body's present position, so a new lock is made each time instead of
    // keeping the old one.
    if (positionLock_) world.DestroyJoint(std::exchange(positionLock_, nullptr));
    // A pivot holds the point but lets the body turn; the rail below also leaves one axis free, so
    // freezing x gives a rail along y.
    if (freezeX_ && freezeY_) {
        b2RevoluteJointDef pivot;
        pivot.Initialize(&system_->Ground(), body_, body_->GetPosition());
        positionLock_ = world.CreateJoint(&pivot);
    } else if (freezeX_ || freezeY_) {
        b2WheelJointDef rail;
        rail.Initialize(&system_->Ground(), body_, body_->GetPosition(),
                        freezeX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
        positionLock_ = world.CreateJoint(&rail);
    }
}

void Rigidbody::OnPoseChanged() {
    if (!body_ || system_->writing_ == this) return;
    // An ancestor's physics write moved this object, but a dynamic body keeps its own pose, which
    // WriteBack puts back afterwards. Kinematic and static bodies go on below and follow the
    // ancestor.
    if (system_->writing_ && type_ == BodyType::Dynamic) {
        system_->dragged_.push_back(this);
        return;
    }
    poseStale_ = true;
    MarkStale();
}

void Rigidbody::MarkStale() {
    if (body_ && !std::exchange(stale_, true)) system_->staleBodies_.push_back(this);
}

void Rigidbody::Sync() {
    stale_ = false;
    if (!body_) return;
    // After a teleport the lock must be anchored anew, or it would pull the body back to the old
    // place.
    if (std::exchange(poseStale_, false) && Teleport(*body_, Owner())) ApplyPositionLock();
    ApplyMass();
}

void Rigidbody::SetBodyType(BodyType type) {
    if (std::exchange(type_, type) != type) ApplySettings();
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(Sane(mass), kLeastMass);
    ApplySettings();
}

void Rigidbody::SetGravityScale(float scale) {
    if (std::exchange(gravityScale_, Sane(scale)) != scale) ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    if (std::exchange(drag_, std::max(Sane(drag), 0.f)) != drag) ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (std::exchange(angularDrag_, std::max(Sane(drag), 0.f)) != drag) ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (std::exchange(freezeRotation_, freeze) != freeze) ApplySettings();
}

void Rigidbody::SetFreezePosition(bool x, bool y) {
    freezeX_ = x;
    freezeY_ = y;
    ApplyPositionLock();
    WakeUp();
}

void Rigidbody::SetBullet(bool bullet) {
    if (std::exchange(bullet_, bullet) != bullet) ApplySettings();
}

void Rigidbody::SetMaterial(const PhysicsMaterial& material) {
    if (std::exchange(material_, material) != material) RefreshColliders();
}

Vec2 Rigidbody::Velocity() const {
    // While there is a body its own velocity counts; the field may lag behind until BeginMove or
    // LeaveWorld copies it.
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    velocity_ = Sane(velocity);
    if (body_) body_->SetLinearVelocity(ToB2(velocity_));
}

float Rigidbody::AngularVelocity() const {
    return body_ ? Degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = freezeRotation_ ? 0 : Sane(degreesPerSecond);
    if (body_) body_->SetAngularVelocity(Radians(angularVelocity_));
}

void Rigidbody::Stop() {
    SetVelocity({});
    SetAngularVelocity(0);
}

void Rigidbody::AddForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(ToB2(Sane(force)), true);
}

void Rigidbody::AddTorque(float torque) {
    if (body_) body_->ApplyTorque(Sane(torque), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // Dividing by mass_ gives the change in speed: an impulse of (6, 0) on 2 kilograms adds 3
    // units per second along x.
    if (body_ && type_ == BodyType::Dynamic) SetVelocity(Velocity() + Sane(impulse) / mass_);
}

void Rigidbody::AddAngularImpulse(float impulse) {
    if (!body_) return;
    system_->SyncedWorld();  // The inertia must be that of the present shape.
    body_->ApplyAngularImpulse(Sane(impulse), true);
}

void Rigidbody::MovePosition(Vec2 position) {
    position = Sane(position);
    if (!body_ || type_ == BodyType::Static) return SetPosition(position);
    // Position and rotation targets share one entry in moving_, added by whichever comes first.
    if (!targetPosition_ && !targetAngle_) system_->moving_.push_back(this);
    targetPosition_ = position;
}

void Rigidbody::MoveRotation(float degrees) {
    degrees = Sane(degrees);
    if (!body_ || type_ == BodyType::Static) return Owner().SetAngle(degrees);
    if (!targetPosition_ && !targetAngle_) system_->moving_.push_back(this);
    targetAngle_ = degrees;
}

void Rigidbody::BeginMove() {
    // A body that left the world and came back between steps can be listed twice. A second pass
    // would save the sweep's velocity as the body's own.
    if (!body_ || std::exchange(isSweeping_, true)) return;
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    if (targetPosition_) {
        // The speed that covers the gap in exactly one step: were the step 0.02 seconds, 0.1 units
        // would need 5 units per second. Gravity and damping are switched off because they would
        // alter that speed and miss the target.
        body_->SetLinearVelocity(
            ToB2((*targetPosition_ - FromB2(body_->GetPosition())) / Time::kPhysicsStep));
        body_->SetGravityScale(0);
        body_->SetLinearDamping(0);
    }
    if (targetAngle_) {
        body_->SetAngularVelocity(Radians(DeltaAngle(Degrees(body_->GetAngle()), *targetAngle_)) /
                                  Time::kPhysicsStep);
        body_->SetAngularDamping(0);
    }
}

void Rigidbody::EndMove() {
    if (!std::exchange(isSweeping_, false)) return;
    // Box2D limits how far a body gets in one step, but nothing may hold a kinematic one back.
    if (type_ == BodyType::Kinematic) {
        const bool hasPlace = targetPosition_ && IsWithinWorld(*targetPosition_);
        const float turn = targetAngle_ ? DeltaAngle(Degrees(body_->GetAngle()), *targetAngle_) : 0;
        body_->SetTransform(hasPlace ? ToB2(*targetPosition_) : body_->GetPosition(),
                            body_->GetAngle() + Radians(turn));
    }
    // Only the parts that had a target get their old velocity back; the other keeps what contacts
    // made of it during the step.
    if (std::exchange(targetPosition_, std::nullopt)) SetVelocity(velocity_);
    if (std::exchange(targetAngle_, std::nullopt)) SetAngularVelocity(angularVelocity_);
    // Restores the gravity scale and damping that BeginMove set to zero.
    ApplySettings();
    // Makes WriteBack write the pose even when a kinematic body's restored velocity is zero.
    wasAwake_ = true;
}

bool Rigidbody::IsSleeping() const {
    return !body_ || !body_->IsAwake();
}

void Rigidbody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace bw
