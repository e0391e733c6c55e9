/*
 * Reads and writes single numbers of a scene by channel, and lets an animator borrow them.
 * AnimatedValue finds the number in an object's pose, a component's field or a flag, with flags
 * read as 0 or 1. HeldValue stores the rest value when it is made, writes animated values over it
 * and puts it back on Release. Before each write and on release it compares the present value with
 * its own last write, and so carries changes made by others into the rest value.
 */
#include "engine/animation/animated_value.h"

#include "engine/scene/field.h"

namespace bw {
namespace {

// The channel must suit the field's type, since In gives null for another type and the result is
// dereferenced unchecked.
float& NumberIn(Component& component, const Field& field, Channel channel) {
    switch (channel) {
        case Channel::X: return field.In<Vec2>(component)->x;
        case Channel::Y: return field.In<Vec2>(component)->y;
        case Channel::Red: return field.In<Color>(component)->r;
        case Channel::Green: return field.In<Color>(component)->g;
        case Channel::Blue: return field.In<Color>(component)->b;
        case Channel::Alpha: return field.In<Color>(component)->a;
        default: return *field.In<float>(component);
    }
}

// The default case stands for the angle, so a new pose channel needs a case here and in SetPoseOf.
float PoseOf(const Object& object, Channel channel) {
    switch (channel) {
        case Channel::X: return object.LocalPosition().x;
        case Channel::Y: return object.LocalPosition().y;
        case Channel::ScaleX: return object.LocalScale().x;
        case Channel::ScaleY: return object.LocalScale().y;
        default: return object.LocalAngle();
    }
}

void SetPoseOf(Object& object, Channel channel, float value) {
    switch (channel) {
        case Channel::X: return object.SetLocalPosition({value, object.LocalPosition().y});
        case Channel::Y: return object.SetLocalPosition({object.LocalPosition().x, value});
        case Channel::ScaleX: return object.SetLocalScale({value, object.LocalScale().y});
        case Channel::ScaleY: return object.SetLocalScale({object.LocalScale().x, value});
        default: return object.SetLocalAngle(value);
    }
}

}  // namespace

bool AnimatedValue::IsSame(const AnimatedValue& other) const {
    return channel == other.channel && field == other.field && object.Get() == other.object.Get() &&
           component.Get() == other.component.Get();
}

float AnimatedValue::Get() const {
    if (IsPose()) return PoseOf(*object, channel);
    if (channel != Channel::Flag) return NumberIn(*component, *field, channel);
    if (field) return *field->In<bool>(*component);
    return onComponent ? component->IsEnabled() : object->IsActive();
}

void AnimatedValue::Set(float value) const {
    // Moving an object wakes the bodies on it, even when it goes nowhere.
    if (Get() == value) return;
    if (IsPose()) {
        SetPoseOf(*object, channel, value);
    } else if (channel != Channel::Flag) {
        NumberIn(*component, *field, channel) = value;
    } else if (field) {
        *field->In<bool>(*component) = value != 0;
    } else if (onComponent) {
        component->SetEnabled(value != 0);
    } else {
        object->SetActive(value != 0);
    }
}

Sprite& AnimatedValue::Picture() const {
    return *field->In<Sprite>(*component);
}

HeldValue::HeldValue(const AnimatedValue& target) : target_(target) {
    if (target.channel == Channel::Picture) {
        restPicture_ = target.Picture();
    } else {
        // Both start equal, so that the first Write sees no outside change.
        rest_ = written_ = target.Get();
    }
}

// With a rest of 10, a relative 3 writes 13; with a rest scale of 2, a relative 1.5 writes 3.
// NoteOutsideChange must run before relative_ changes, because it judges the previous write. The
// target is copied for the final Set, as a callback may destroy this object meanwhile.
void HeldValue::Write(float value, bool relative) {
    NoteOutsideChange();
    relative_ = relative;
    if (relative) value = IsScale(target_.channel) ? rest_ * value : rest_ + value;
    written_ = target_.channel == Channel::Angle ? WrapAngle(value) : value;
    if (IsColor(target_.channel)) written_ = Clamp01(value);
    // Last, since setting a flag runs callbacks that may make the animator let go of this very value.
    AnimatedValue(target_).Set(written_);
}

void HeldValue::Release() {
    if (!target_.Exists()) return;
    if (target_.channel == Channel::Picture) {
        // Pictures go back to what they were at the start; changes by others are not tracked for
        // them.
        target_.Picture() = restPicture_;
        return;
    }
    NoteOutsideChange();
    target_.Set(rest_);
}

// After a relative write of 13 on a rest of 10, an outside move to 20 shifts the rest by 7 to 17.
// Scales keep the ratio: rest 2, written 3, now 6 gives a rest of 4. After an absolute write the
// outside value itself becomes the rest.
void HeldValue::NoteOutsideChange() {
    const float now = target_.Get();
    if (now == written_) return;
    if (!relative_) {
        rest_ = now;
    } else if (IsScale(target_.channel)) {
        // A written scale of 0 leaves no ratio to work with, so the present value is taken as the
        // rest.
        rest_ = written_ == 0 ? now : rest_ * now / written_;
    } else {
        rest_ += now - written_;
    }
}

}  // namespace bw
