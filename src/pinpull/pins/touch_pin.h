#pragma once

#include "engine/gameplay.h"
#include "engine/physics/physics.h"
#include "pinpull/interfaces.h"

namespace bw {

class Pin;

/// A pin that a tap, or a swipe along its object's up direction, pulls out for good. If it runs into another
/// pin on the way it jams and slides back.
class TouchPin : public Component, public IHintCheckPoint {
public:
    Ref<Rigidbody> box;        ///< The bar that holds things back.
    Ref<Object> from;          ///< Where the bar rests.
    Ref<Object> to;            ///< Where it is clear of what it held.
    Ref<Pin> pin;              ///< Its leading end.
    Ref<Object> pinTransform;  ///< What wobbles and shakes: the picture, never the bar.
    PhysicsMaterial mat;       ///< The bar's surface once it has been pulled.

    static void Describe(Schema<TouchPin>& s);
    void Start() override { scaleVt_ = pinTransform->LocalScale(); }
    void Update() override;
    void OnPointerPress(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;

    void Jam() { isJam_ = true; }
    bool IsMoving() const { return isMoving_; }
    bool IsPassed() const override { return isDone_; }
    Vec2 GetPos() const override { return Position(); }

private:
    void Pull();
    Sequence DoMove();
    Sequence DoJam();
    Sequence DoLeave();
    Sequence DoMoveBack();
    Sequence DoShake();

    bool isJam_ = false;
    bool isMoving_ = false;
    bool isDone_ = false;
    bool isHolding_ = false;
    Vec2 touchPos_;
    Vec2 scaleVt_{1, 1};
    float wobblePhase_ = 0;
};

/// The trigger on a pin's leading end, which jams the TouchPin above it.
class Pin : public Component {
public:
    Ref<Collider> parent;  ///< The pin's own bar.
    bool canDetect = false;

    static void Describe(Schema<Pin>& s);
    void OnTriggerEnter(Collider& other) override;
};

/// More touch area for the TouchPin above it. Being an object of its own, it can lie behind other pins'
/// rings.
class PinTouchArea : public Component {
public:
    void OnPointerPress(const Pointer& pointer) override { Target().OnPointerPress(pointer); }
    void OnPointerRelease(const Pointer& pointer) override { Target().OnPointerRelease(pointer); }

private:
    TouchPin& Target() const { return *Owner().GetComponentInParent<TouchPin>(); }
};

}  // namespace bw
