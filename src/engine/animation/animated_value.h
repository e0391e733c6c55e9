#pragma once

#include "engine/animation/channel.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace bw {

class Field;

/// One number of the scene that an animator drives: a part of an object's pose or of a component's field.
struct AnimatedValue {
    Ref<Object> object;
    Ref<Component> component;      ///< Empty for the object's pose and its active flag.
    const Field* field = nullptr;  ///< With a component, null stands for its `enabled`.
    bool onComponent = false;
    Channel channel = Channel::Number;

    bool IsPose() const { return !field && channel != Channel::Flag; }
    /// False once the object or the component has been destroyed.
    bool Exists() const { return object && (component || !onComponent); }
    bool IsSame(const AnimatedValue& other) const;

    /// For every channel but the picture.
    float Get() const;
    void Set(float value) const;
    Sprite& Picture() const;
};

/// Remembers what a value was before an animator took hold of it, and keeps track of what others do to it
/// meanwhile, so that an object can be carried about while it bobs.
class HeldValue {
public:
    explicit HeldValue(const AnimatedValue& target);

    const AnimatedValue& Target() const { return target_; }
    /// A relative value is added to the rest value, or multiplies it if that is a scale.
    void Write(float value, bool relative);
    void Release();

private:
    void NoteOutsideChange();

    AnimatedValue target_;
    float rest_ = 0;
    float written_ = 0;
    bool relative_ = false;
    Sprite restPicture_;
};

}  // namespace bw
