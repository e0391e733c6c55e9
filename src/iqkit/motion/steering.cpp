// Bodies that the player steers with buttons in the level.

#include "engine/physics/rigidbody.h"
#include "iqkit/host/game_manager.h"

namespace bw {
namespace {

/// Sets a flag while it is held. Whatever has opened meanwhile, letting go always clears it.
class SteeringButton : public Component {
public:
    void OnPointerPress(const Pointer&) override {
        if (AcceptsPress()) Flag() = true;
    }
    void OnPointerRelease(const Pointer&) override { Flag() = false; }

protected:
    virtual bool AcceptsPress() const { return !IsMessageShown(); }
    virtual bool& Flag() const = 0;
};

}  // namespace

/// Walks left and right, and rises for as long as jump is held.
class MoveWithRigidbody : public Component {
public:
    float speed = 1;      ///< World units per second.
    float jumpForce = 2;  ///< Likewise.
    bool leftB = false, rightB = false, jumpB = false;

    static void Describe(Schema<MoveWithRigidbody>& s) {
        s.Optional("speed", &MoveWithRigidbody::speed);
        s.Optional("jumpForce", &MoveWithRigidbody::jumpForce);
        s.Method("LeftOn", &MoveWithRigidbody::LeftOn);
        s.Method("LeftOff", &MoveWithRigidbody::LeftOff);
        s.Method("RightOn", &MoveWithRigidbody::RightOn);
        s.Method("RightOff", &MoveWithRigidbody::RightOff);
        s.Method("JumpOn", &MoveWithRigidbody::JumpOn);
        s.Method("JumpOff", &MoveWithRigidbody::JumpOff);
    }
    void LeftOn() { leftB = true; }
    void LeftOff() { leftB = false; }
    void RightOn() { rightB = true; }
    void RightOff() { rightB = false; }
    void JumpOn() { jumpB = true; }
    void JumpOff() { jumpB = false; }

    void Update() override {
        const Ref<Rigidbody> rb = GetComponent<Rigidbody>();
        if (!rb || !CanPlay()) return;
        if (jumpB) {
            rb->SetVelocity({rb->Velocity().x, jumpForce});
        } else if (leftB || rightB) {
            rb->SetVelocity({leftB ? -speed : speed, rb->Velocity().y});
        }
    }
};
BW_COMPONENT(MoveWithRigidbody);

/// Jump, left, or else right.
class ButtonMoveWithRigidbody : public SteeringButton {
public:
    Ref<MoveWithRigidbody> controller;
    bool isLeft = false;
    bool isJump = false;

    static void Describe(Schema<ButtonMoveWithRigidbody>& s) {
        s.Required("controller", &ButtonMoveWithRigidbody::controller);
        s.Optional("isLeft", &ButtonMoveWithRigidbody::isLeft);
        s.Optional("isJump", &ButtonMoveWithRigidbody::isJump);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !IsMessageShown(); }
    bool& Flag() const override {
        return isJump ? controller->jumpB : isLeft ? controller->leftB : controller->rightB;
    }
};
BW_COMPONENT(ButtonMoveWithRigidbody);

/// A car seen from above, with its nose to the right. It stops dead when neither pedal is held.
class Car2DController : public Component {
public:
    float speed = 1;  ///< World units per second.
    /// Degrees per frame. The heading adds up to one degree of its own, so a level must give more than 1, or
    /// "right" can turn left.
    float rotateAmount = 0.01f;
    bool left = false, right = false, top = false, bot = false;

    static void Describe(Schema<Car2DController>& s) {
        s.Optional("speed", &Car2DController::speed);
        s.Required("rotateAmount", &Car2DController::rotateAmount).Min(kLeastTurn);
        s.Method("LeftOn", &Car2DController::LeftOn);
        s.Method("LeftOff", &Car2DController::LeftOff);
        s.Method("RightOn", &Car2DController::RightOn);
        s.Method("RightOff", &Car2DController::RightOff);
        s.Method("TopOn", &Car2DController::TopOn);
        s.Method("TopOff", &Car2DController::TopOff);
        s.Method("BotOn", &Car2DController::BotOn);
        s.Method("BotOff", &Car2DController::BotOff);
    }
    void LeftOn() { left = true; }
    void LeftOff() { left = false; }
    void RightOn() { right = true; }
    void RightOff() { right = false; }
    void TopOn() { top = true; }
    void TopOff() { top = false; }
    void BotOn() { bot = true; }
    void BotOff() { bot = false; }

    void FixedUpdate() override {
        const float pace = bot ? -speed : top ? speed : 0;
        if (const Ref<Rigidbody> rb = GetComponent<Rigidbody>()) rb->SetVelocity(Owner().Right() * pace);
    }
    void LateUpdate() override {
        if (left || right) Owner().Rotate(Owner().QuaternionZ() + (left ? rotateAmount : -rotateAmount));
    }

private:
    static constexpr float kLeastTurn = 1.01f;  ///< Just above the heading's own share.
};
BW_COMPONENT(Car2DController);

BW_ENUM(CarButtonState, left, right, go, back);

/// One of the car's two turn buttons and two pedals.
class Car2DButtonControl : public SteeringButton {
public:
    using State = CarButtonState;

    Ref<Car2DController> controller;
    State buttonState = State::left;

    static void Describe(Schema<Car2DButtonControl>& s) {
        s.Required("controller", &Car2DButtonControl::controller);
        s.Required("buttonState", &Car2DButtonControl::buttonState);
    }

private:
    bool& Flag() const override {
        switch (buttonState) {
            case State::left: return controller->left;
            case State::right: return controller->right;
            case State::go: return controller->top;
            default: return controller->bot;
        }
    }
};
BW_COMPONENT(Car2DButtonControl);

}  // namespace bw
