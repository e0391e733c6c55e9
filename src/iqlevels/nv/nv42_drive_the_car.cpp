#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "iqkit/motion/smooth_follow.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player drives a car through a level larger than the view; this has the camera follow it.
class NV42 : public Component {
public:
    Ref<Object> target;
    Ref<Object> topL, botR;  ///< The corners of the box that the camera's middle stays in.

    static void Describe(Schema<NV42>& s) {
        s.Required("target", &NV42::target);
        s.Required("topL", &NV42::topL);
        s.Required("botR", &NV42::botR);
    }

    void Start() override {
        const Ref<SmoothFollow> follow = SmoothFollow::AddToCamera();
        follow->m_Target = target;
        follow->topLRestrict = topL;
        follow->botRRestrict = botR;
    }
};
BW_COMPONENT(NV42);

/// A car seen from above, with its nose up. It coasts, and steers only as fast as it rolls.
class NV42_Car : public Component {
public:
    float maxSpeed = 1;      ///< World units per second.
    float acceleration = 1;  ///< The force at full throttle.
    float steering = 1;      ///< Degrees per physics step, at full lock and full speed.
    float h = 0;             ///< The wheel, from -1 (right) to 1.
    float v = 0;             ///< The throttle, from -1 (reverse) to 1.

    static void Describe(Schema<NV42_Car>& s) {
        s.Required("maxSpeed", &NV42_Car::maxSpeed).Min(0.01f);
        s.Required("acceleration", &NV42_Car::acceleration);
        s.Required("steering", &NV42_Car::steering);
    }

    void OnLoad() override {
        if (!GetComponent<Rigidbody>()) throw Fault("a car needs a Rigidbody");
    }

    void FixedUpdate() override {
        constexpr float kGrip = 2;  // The force against each unit of sideways speed.
        Rigidbody& rb = *GetComponent<Rigidbody>();
        Object& car = Owner();
        rb.AddForce(car.Up() * (v * acceleration));

        const Vec2 velocity = rb.Velocity();
        const float turn = steering * h * Length(velocity) / maxSpeed;
        if (turn != 0) car.Rotate(Dot(velocity, car.Up()) >= 0 ? turn : -turn);

        rb.AddForce(car.Right() * (-kGrip * Dot(velocity, car.Right())));
        if (Length(velocity) > maxSpeed) rb.SetVelocity(Normalized(velocity) * maxSpeed);
    }
};
BW_COMPONENT(NV42_Car);

/// A pedal or a side of the wheel: it builds up while it is held, and drops to nothing when it is let go.
class N42_Button : public Component {
public:
    int move = kForward;  ///< 1 forward, 2 back, 3 right, 4 left.
    bool canMove = false;
    Ref<NV42_Car> car;

    static void Describe(Schema<N42_Button>& s) {
        s.Required("move", &N42_Button::move).Range(kForward, kLeft);
        s.Required("car", &N42_Button::car);
    }

    void OnPointerPress(const Pointer&) override {
        if (CanPlay()) canMove = true;
    }

    void OnPointerRelease(const Pointer&) override {
        canMove = false;
        Control() = 0;
    }

    void Update() override {
        constexpr float kStepPerFrame = 0.02f;
        const float sign = move == kForward || move == kLeft ? 1 : -1;
        if (canMove && CanPlay() && Control() * sign < 1) Control() += sign * kStepPerFrame;
    }

private:
    static constexpr int kForward = 1, kBack = 2, kLeft = 4;

    float& Control() const { return move <= kBack ? car->v : car->h; }
};
BW_COMPONENT(N42_Button);

/// Keeps the buttons in view as the camera moves.
class NV42_ButtonContainer : public Component {
public:
    void LateUpdate() override { SetPosition(Camera::Main()->Position()); }
};
BW_COMPONENT(NV42_ButtonContainer);

}  // namespace bw
