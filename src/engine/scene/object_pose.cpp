/*
 * Stores each object's local pose and derives the world pose from it on demand. Setters that take
 * world values convert them through the parent; pose changes go through PoseChanged, which marks
 * the subtree stale, and the next ToWorld rebuilds the matrix in RefreshPose.
 */
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace bw {
namespace {

/// A mirrored parent makes its children turn the other way.
float TurnDirection(const Object* parent) {
    return parent ? Sign(Cross(parent->ToWorld().x, parent->ToWorld().y)) : 1;
}

}  // namespace

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(position) : position);
}

void Object::SetLocalPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    PoseChanged();
}

float Object::Angle() const {
    float angle = 0;
    for (const Object* object = this; object; object = object->parent_) {
        // Under an unturned parent mirrored in x, a local 30 adds -30, so the object reads 330.
        if (object->angle_ != 0) angle += object->angle_ * TurnDirection(object->parent_);
    }
    return WrapAngle(angle);
}

void Object::SetAngle(float degrees) {
    SetLocalAngle(ToLocalAngle(degrees));
}

float Object::ToLocalAngle(float worldDegrees) const {
    // Multiplying by 1 or -1 is its own inverse, so this undoes the step in Angle.
    return parent_ ? (worldDegrees - parent_->Angle()) * TurnDirection(parent_) : worldDegrees;
}

void Object::SetLocalAngle(float degrees) {
    const float angle = Unwound(degrees);
    if (angle == angle_) return;
    angle_ = angle;
    PoseChanged();
}

// A quaternion repeats only after two full turns, so that is all the winding there is to keep.
float Object::Unwound(float degrees) {
    // 750 is stored as 30, but 370 stays 370: LocalAngle reads 10 for it, while QuaternionZ has
    // the opposite sign.
    return std::abs(degrees) < 720 ? degrees : std::fmod(degrees, 720.f);
}

float Object::QuaternionZ() const {
    const float inherited = parent_ ? DeltaAngle(0, parent_->Angle()) : 0;
    return std::sin(Radians(inherited + angle_ * TurnDirection(parent_)) / 2);
}

void Object::SetPose(Vec2 position, float degrees) {
    position_ = parent_ ? parent_->ToWorld().Inverse().Point(position) : position;
    angle_ = Unwound(ToLocalAngle(degrees));
    // One notification covers both changes; unlike the single setters, it goes out even when
    // nothing differs.
    PoseChanged();
}

Vec2 Object::Scale() const {
    return parent_ ? parent_->Scale() * scale_ : scale_;
}

void Object::SetLocalScale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    PoseChanged();
}

float Object::Z() const {
    return parent_ ? parent_->Z() + z_ : z_;
}

void Object::SetZ(float z) {
    // Depth is not part of the matrix, so nothing becomes stale.
    z_ = parent_ ? z - parent_->Z() : z;
}

void Object::RefreshPose() const {
    const Affine local = Affine::FromPose(position_, angle_, scale_);
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    poseStale_ = false;
}

void Object::PoseChanged() {
    // Set before the descent, so that a child's callback reading ToWorld also rebuilds this
    // matrix.
    poseStale_ = true;
    for (const auto& child : children_) child->PoseChanged();
    for (const auto& component : components_) {
        if (component->live_ && component->Overrides(Hook::PoseChanged)) component->OnPoseChanged();
    }
}

}  // namespace bw
