/*
 * Ties Box2D joints to components that can change at any time. The setters that affect a built
 * joint do not edit it but destroy it through `Release`; `Sync` then builds a new one from the
 * current values as soon as both bodies exist. `Joint` does the bookkeeping, and the hinge and the
 * distance joint each supply a `Create`. `tiedToBody_` remembers whether a partner was meant,
 * which the reference alone cannot tell once it is empty.
 */
#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics_system.h"

namespace bw {

BW_COMPONENT(HingeJoint);
BW_COMPONENT(DistanceJoint);

void Joint::Describe(Schema<Joint>& s) {
    s.Optional("connectedBody", &Joint::connectedBody_);
    s.Optional("anchor", &Joint::anchor_);
    s.Optional("connectedAnchor", &Joint::connectedAnchor_);
    s.Optional("breakForce", &Joint::breakForce_).Min(0);
    s.Optional("collideConnected", &Joint::collideConnected_);
    s.Optional("onBreak", &Joint::onBreak);
}

// A second run after an ordinary disable changes nothing: the joint is already null and the list
// no longer holds this one.
Joint::~Joint() {
    Joint::OnDisable();
}

void Joint::OnLoad() {
    const Ref<Rigidbody> own = GetComponent<Rigidbody>();
    if (!own) throw Fault("a joint needs a Rigidbody on its object");
    if (own.Get() == connectedBody_.Get()) throw Fault("a joint cannot tie a body to itself");
}

void Joint::OnEnable() {
    system_ = &GetSystem<PhysicsSystem>();
    system_->joints_.push_back(this);
    // Only ever adds the mark. A joint that is enabled again after its partner was destroyed stays
    // untied instead of being fixed to the world.
    tiedToBody_ |= connectedBody_ != nullptr;
}

void Joint::OnDisable() {
    Release();
    if (system_) std::erase(system_->joints_, this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    tiedToBody_ = body != nullptr;
    Release();
}

void Joint::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Release();
}

void Joint::SetConnectedAnchor(std::optional<Vec2> anchor) {
    connectedAnchor_ = anchor;
    Release();
}

std::optional<Vec2> Joint::WorldConnectedAnchor() const {
    // A connected anchor of (1, 0) on an unturned, unscaled object at (10, 0) gives (11, 0);
    // without a body the value already is a place in the world.
    if (connectedAnchor_ && connectedBody_) return connectedBody_->Owner().ToWorld().Point(*connectedAnchor_);
    return connectedAnchor_;
}

void Joint::Release() {
    if (joint_) system_->world_->DestroyJoint(std::exchange(joint_, nullptr));
}

void Joint::Sync() {
    if (joint_) return;
    const Ref<Rigidbody> own = GetComponent<Rigidbody>();
    // Nothing is built while a body is missing; a later call tries again.
    if (!own || !own->body_ || (tiedToBody_ && !(connectedBody_ && connectedBody_->body_))) return;
    b2Body& connected = tiedToBody_ ? *connectedBody_->body_ : system_->Ground();
    const Ends ends{connected, *own->body_, WorldConnectedAnchor(), WorldAnchor(), collideConnected_};
    // Repeats the check from `OnLoad`, because `SetConnectedBody` can name the joint's own body
    // afterwards.
    if (&connected == own->body_ || !IsWithinWorld(ends.ownAnchor) ||
        !IsWithinWorld(ends.connectedAnchor.value_or(Vec2())))
        return;
    joint_ = Create(ends);
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // A sleeping body would not follow the new joint.
    own->WakeUp();
}

bool Joint::IsOverloaded() const {
    // Box2D wants the inverse of the step to turn an impulse into a force: a step of 0.02 s gives
    // a factor of 50.
    return joint_ && breakForce_ && joint_->GetReactionForce(1 / Time::kPhysicsStep).Length() > *breakForce_;
}

void HingeJoint::Describe(Schema<HingeJoint>& s) {
    s.Inherit<Joint>();
    s.Optional("limits", &HingeJoint::limits_);
    s.Optional("motorSpeed", &HingeJoint::motorSpeed_);
    s.Optional("motorTorque", &HingeJoint::motorTorque_).Min(0);
}

void HingeJoint::OnLoad() {
    Joint::OnLoad();
    // Puts the loaded limits through the same check as those set by code.
    SetLimits(limits_);
}

void HingeJoint::SetLimits(std::optional<Vec2> limits) {
    // Equal limits pass and hold the hinge at one angle; (45, -30) is refused.
    if (limits && Sane(limits->x) > Sane(limits->y)) throw Fault("a hinge's limits must be in rising order");
    limits_ = limits;
    Release();
}

void HingeJoint::SetMotor(float speed, float maxTorque) {
    motorSpeed_ = Sane(speed);
    // A negative torque becomes 0, which `Create` takes as no motor.
    motorTorque_ = std::max(Sane(maxTorque), 0.f);
    Release();
}

b2Joint* HingeJoint::Create(const Ends& ends) {
    b2RevoluteJointDef hinge;
    // Puts both anchors at the joint's own one and takes the present pose as angle 0, from which
    // the limits count. The next line moves only the partner's anchor.
    hinge.Initialize(&ends.connected, &ends.own, ToB2(ends.ownAnchor));
    if (ends.connectedAnchor) hinge.localAnchorA = ends.connected.GetLocalPoint(ToB2(*ends.connectedAnchor));
    hinge.collideConnected = ends.collide;
    hinge.enableLimit = limits_.has_value();
    hinge.lowerAngle = limits_ ? Radians(limits_->x) : 0;
    hinge.upperAngle = limits_ ? Radians(limits_->y) : 0;
    hinge.enableMotor = motorTorque_ > 0;
    hinge.motorSpeed = Radians(motorSpeed_);
    hinge.maxMotorTorque = motorTorque_;
    return ends.own.GetWorld()->CreateJoint(&hinge);
}

void DistanceJoint::Describe(Schema<DistanceJoint>& s) {
    s.Inherit<Joint>();
    s.Optional("distance", &DistanceJoint::distance_).Range(0, kWorldLimit);
    s.Optional("maxDistanceOnly", &DistanceJoint::maxDistanceOnly_);
}

// Falls back from the given anchor to the partner's position, and to the joint's own anchor when
// tied to the world.
Vec2 DistanceJoint::FarEnd() const {
    return WorldConnectedAnchor().value_or(ConnectedBody() ? ConnectedBody()->Position() : WorldAnchor());
}

float DistanceJoint::GetDistance() const {
    return distance_.value_or(Distance(WorldAnchor(), FarEnd()));
}

void DistanceJoint::SetDistance(float distance) {
    distance_ = Sane(distance);
    Release();
}

void DistanceJoint::SetMaxDistanceOnly(bool slack) {
    maxDistanceOnly_ = slack;
    Release();
}

b2Joint* DistanceJoint::Create(const Ends& ends) {
    const Vec2 farEnd = IsWithinWorld(FarEnd()) ? FarEnd() : ends.ownAnchor;
    // Stores the measured length, so a later rebuild keeps it: tied 3 apart, the joint stays at 3
    // even if a setter releases it while the bodies are elsewhere. The lower bound keeps the
    // length above zero.
    distance_ = std::max(distance_.value_or(Distance(ends.ownAnchor, farEnd)), b2_linearSlop);
    b2DistanceJointDef rod;
    rod.Initialize(&ends.connected, &ends.own, ToB2(farEnd), ToB2(ends.ownAnchor));
    rod.collideConnected = ends.collide;
    rod.length = rod.maxLength = *distance_;
    // With a minimum of 0 the ends may come closer, as on a slack string.
    rod.minLength = maxDistanceOnly_ ? 0 : *distance_;
    return ends.own.GetWorld()->CreateJoint(&rod);
}

}  // namespace bw
