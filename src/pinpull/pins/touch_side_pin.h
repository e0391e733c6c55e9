#pragma once

#include "engine/gameplay.h"
#include "engine/physics/physics.h"
#include "pinpull/interfaces.h"

namespace bw {

/// A bar that slides between two stops when tapped, as often as the player likes.
class TouchSidePin : public Component, public IHintCheckPoint {
public:
    Ref<Rigidbody> rb;
    List<Vec2> points;          ///< The two stops, in the space of the bar's parent.
    float speed = 0.4f;         ///< World units per frame.
    List<Ref<Object>> objects;  ///< It is stuck while any of these is active.
    bool useLeft = true;        ///< Sweeps the bar, which pushes and carries things, instead of placing it.

    static void Describe(Schema<TouchSidePin>& s);
    void Start() override;
    void OnPointerPress(const Pointer&) override { Press(); }

    void Press();
    bool IsPassed() const override { return isDone_; }
    Vec2 GetPos() const override { return rb->Position(); }

private:
    Vec2 Stop(int index) const;
    Sequence DoMove();

    int count_ = 0;  ///< The stop that it is at or bound for.
    bool isMoving_ = false;
    bool isDone_ = false;
};

/// More touch area for the TouchSidePin on or above its object.
class TouchListener : public Component {
public:
    void OnPointerPress(const Pointer&) override { Press(); }
    void Press();
};

/// Hands a press to the TouchListener under it even when another collider lies in front.
class MouseDectector : public Component {
public:
    LayerMask layerMask;

    static void Describe(Schema<MouseDectector>& s);
    void Update() override;
};

}  // namespace bw
